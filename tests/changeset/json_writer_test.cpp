#include "host/objects.h"
#include "support/framework.h"

#include <qel/kvx/kvx.h>

#include <gtest/gtest.h>

namespace QEL {
namespace {

using Json = web::json::value;
using KVXStringUtil::ToString;

/// The base component of an object that is labelled "It" and has no extension data.
const std::string kBase = R"("quendal.design:components.base-1.0.0":
    {"objectInfo": {"String": {"name": "It", "sourceId": "", "revision": ""}}})";

/// Doubles and integers are told apart: 1.0 is not 1.
testing::AssertionResult IsJson(const Json& actual, const std::string& expectedText)
{
    const Json expected = Json::parse(expectedText);
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\n  actual: " << actual << "\nexpected: " << expected;
}

KVXExchangeData ExchangeWithNamespace(const std::string& schemaNamespace)
{
    quendal::kvx::client::model::SpaceResponse response;
    response.fromJson(
        Json::parse(R"({"id": "x", "attributes": {"data": [{"name": "schemaNamespace", "value": ")" +
                    schemaNamespace + R"("}]}})"));
    return *KVXExchangeData::PopulateFrom(response, {});
}

struct File final : example::Object<IFile> {
    using Object::Object;
    uint32_t NumberOfChildren() const override { return 0; }
    FileChildId ChildId(uint32_t) const override { throw std::out_of_range("No children"); }
};

/// A universe whose database holds just what a test puts there.
struct BareUniverse final : IUniverse {
    std::optional<PropertyDatabase> database;
    const PropertyDatabase* Properties() const override { return database ? &*database : nullptr; }
};

/// A circle or a line whose nth query fails.
template <typename Kind>
struct FailingCurve : Kind {
    explicit FailingCurve(int failingQuery) : m_queriesLeft(failingQuery) {}

    int ParameterRange(Interval& range) const override
    {
        range = Interval(0, 1);
        return Status();
    }
    int Status() const { return --m_queriesLeft == 0; }

private:
    mutable int m_queriesLeft;
};

struct FailingCircle final : FailingCurve<IEllipticalArcData> {
    using FailingCurve::FailingCurve;
    int RadiusRatio(double& ratio) const override
    {
        ratio = 1;
        return Status();
    }
    int Center(Point3d&) const override { return Status(); }
    int Normal(Vector3d&) const override { return Status(); }
    int MajorAxis(Vector3d&) const override { return Status(); }
};

struct FailingLine final : FailingCurve<ILineData> {
    using FailingCurve::FailingCurve;
    int Position(Point3d&) const override { return Status(); }
    int Direction(Vector3d&) const override { return Status(); }
};

class JsonWriter : public testing::Test {
protected:
    JsonWriter() { options.SetUniverse(&universe); }

    void ExpectAsset(const IObject& object, const std::string& schema, const std::string& components) const
    {
        const auto [actualComponents, actualSchema] = KVXJSONUtil::CreateAsset(object, options);
        EXPECT_EQ(ToString(actualSchema), schema);
        EXPECT_TRUE(IsJson(actualComponents, '{' + components + '}'));
    }

    /// The components that these properties give.
    Json Parameters(const IdSet& ids, const IUniverse& source) const
    {
        return KVXJSONUtil::PropertiesToChangeSet(ids, &source, exchange, groups)->toJson()["insert"];
    }

    /// The curves that are written of a set with just this one.
    Json CurvesOf(std::unique_ptr<ICurveData> curve) const
    {
        example::CurveSet set("it", L"It");
        set.curves.push_back(std::move(curve));
        Json components = std::get<Json>(KVXJSONUtil::CreateAsset(set, options));
        return components["quendal.design:components.geometry-1.0.0"]["geometry"]
                         ["quendal.design:geometry.curveset-1.0.0"]["geometry"]
                         ["array<quendal.geometry.curve:curve-1.0.0>"]["curves"]["insert"][0][1];
    }

    KVXExchangeData exchange = ExchangeWithNamespace("acme");
    GroupCollector groups;
    example::Universe universe;
    JSONWriterOptions options{exchange, groups};
};

TEST_F(JsonWriter, PartWithExtensionDataUnitsAndParametersOfAllKinds)
{
    example::Group finishes("finishes", L"");
    groups.AddIGroupWithProperties(finishes, KVXCustomId(IdFromKVX_t{}, L"design-of-finishes"));

    example::Part part("bolt", L"B\u00F6lt \U0001F529");
    part.extensionDataByTypeId = {{"E84DB8E6-67EE-4652-ADE7-3CEDE0D0040E",
                                   KVXExtensionData::KVXExternalIdExtensionData("GB-110").Content()},
                                  {"7C1A709A-3AC0-4234-B7F7-7F4D198B0D20",
                                   KVXExtensionData::KVXExternalRevisionExtensionData("C").Content()}};
    part.lengthUnit = UnitTypeEnum::kMillimeter;
    part.displayAngleUnit = UnitTypeEnum::kDegree;
    part.displayLengthUnit = UnitTypeEnum::kMeter;
    part.propertyIds = {universe.AddProperty("mass", ValueJSON(LR"({"value": 2.5})")),
                        universe.AddProperty("count", ValueJSON(LR"({"value": 4})")),
                        universe.AddProperty("finish", ValueAString("finishes")),
                        universe.AddProperty("supplier", ValueWString(L"M\u00FCller"))};

    ExpectAsset(part, "quendal.design:assets.design-1.0.0", R"(
        "quendal.design:components.base-1.0.0":
            {"objectInfo": {"String": {"name": "Bölt 🔩", "sourceId": "GB-110", "revision": "C"}}},
        "quendal.design:components.unit-1.0.0": {
            "lengthUnit": {"quendal.unit.unit:millimeters-1.0.1": {"unit": {}}},
            "displayAngleUnit": {"quendal.unit.unit:degrees-1.0.1": {"unit": {}}},
            "displayLengthUnit": {"quendal.unit.unit:meters-1.0.0": {"unit": {}}}},
        "quendal.design:components.parameter-1.0.0": {
            "96dcf3a32fc0c91e348ce26fd1bdb84c08c666ae": {
                "exchange.parameter.acme:96dcf3a32fc0c91e348ce26fd1bdb84c08c666ae-1.0.0":
                    {"parameterValue": {"Float64": {"value": 2.5}}}},
            "ee9f38e186ba06f57b7b74d7e626b94e13ce2556": {
                "exchange.parameter.acme:ee9f38e186ba06f57b7b74d7e626b94e13ce2556-1.0.0":
                    {"parameterValue": {"Int32": {"value": 4}}}}},
        "quendal.design:components.referenceParameter-1.0.0": {
            "2cce4a92f41fe3d55a72c27b922c093bdd0a4267": {
                "String": {
                    "schemaName": "exchange.parameter.acme:2cce4a92f41fe3d55a72c27b922c093bdd0a4267-1.0.0"},
                "quendal.data:reference.component-1.0.0":
                    {"reference": {"String": {"id": "design-of-finishes"}}}}},
        "quendal.design:components.referenceNameOnlyParameter-1.0.0": {
            "e2979e759574b094b7c50f54846af43ef8eff1a0": {"String": {
                "schemaName": "exchange.parameter.acme:e2979e759574b094b7c50f54846af43ef8eff1a0-1.0.0",
                "referencedEntityName": "Müller"}}})");
}

TEST_F(JsonWriter, AssemblyWithoutUnknownUnitsOrUnwantedProperties)
{
    example::Assembly assembly("it", L"It");
    assembly.lengthUnit = static_cast<UnitTypeEnum>(17);
    assembly.displayAngleUnit = UnitTypeEnum::kUnknown;
    assembly.propertyIds = {universe.AddProperty("mass", ValueJSON(LR"({"value": 2.5})"))};
    for (const auto option : {ConvertPropertiesOption::kSkip, static_cast<ConvertPropertiesOption>(7)}) {
        options.SetConvertProperties(option);
        ExpectAsset(assembly, "quendal.design:assets.design-1.0.0", kBase);
    }
}

// The reader shares the writer's table, so no round trip would show a unit under the wrong name.
TEST(JsonWriterUnits, EachNumberHasItsName)
{
    using namespace KVXUtil::Schemas::Units;
    const std::pair<int, std::wstring> cases[] = {
        {11, VorlaMeters},      {12, VorlaDeciMeters}, {13, VorlaCentiMeters}, {14, VorlaMilliMeters},
        {15, VorlaMicrons},     {16, VorlaNanoMeters}, {28, VorlaInches},      {29, VorlaMils},
        {30, VorlaMicroInches}, {31, VorlaFeet},       {32, VorlaYards},       {33, VorlaMiles},
        {34, VorlaRadians},     {35, VorlaDegrees}};
    const KVXExchangeData exchange;
    const GroupCollector groups;
    for (const auto& [number, name] : cases) {
        example::Part part("it", L"It");
        part.lengthUnit = UnitTypeEnum{number};
        const auto [components, schema] = KVXJSONUtil::CreateAsset(part, {exchange, groups});
        EXPECT_TRUE(IsJson(components.at("quendal.design:components.unit-1.0.0"),
                           R"({"lengthUnit": {")" + ToString(name) + R"(": {"unit": {}}}})"));
    }
}

TEST(JsonWriterDeathTest, StillWorksInTheDestructorOfAHostsStaticObject)
{
    static const auto write = [] {
        const KVXExchangeData exchange;
        const GroupCollector groups;
        return std::get<Json>(KVXJSONUtil::CreateAsset(example::Part("it", L"It"), {exchange, groups}));
    };
    struct Host {
        ~Host() { std::_Exit(IsJson(write(), "{" + kBase + "}") ? 0 : 1); }
    };
    const auto run = [] {
        static const Host madeBeforeTheFirstUse;
        write();
        std::exit(2);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST_F(JsonWriter, InstanceWithItsMatrixInRowOrder)
{
    const auto transformation = [](const std::string& elements) {
        return R"(, "quendal.design:components.transformation-1.0.0": {"transformation":
            {"quendal.math:matrix44d-1.0.0": {"matrixRepresentation":
                {"array<Float64>": {"elements": {"insert": [[0, [)" +
               elements + "]]]}}}}}}";
    };
    example::Instance instance("it", L"It", example::Part("bolt", L"Bolt"));
    ExpectAsset(instance, "quendal.design:assets.instance-1.0.0",
                kBase + transformation("1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,0.0,0.0,1.0"));

    instance.transform.emplace().SetHomogeneousTransf(
        {{0, -1, 0, 5}, {1, 0, 0, 6}, {0, 0, 2, 7.5}, {0, 0, 0, 1}});
    ExpectAsset(instance, "quendal.design:assets.instance-1.0.0",
                kBase +
                    transformation("0.0,-1.0,0.0,5.0, 1.0,0.0,0.0,6.0, 0.0,0.0,2.0,7.5, 0.0,0.0,0.0,1.0"));
}

TEST_F(JsonWriter, MeshAndBodyWithTheLatestBinaryReference)
{
    struct Brep final : example::Object<IBrep> {
        using Object::Object;
        ProducerGeometryTypeEnum SrcGeomType() const override { return ProducerGeometryTypeEnum::kBrepSolid; }
    };
    options.SetBinaryReference({{KVXCustomId(IdFromKVX_t{}, L"old"), L"1"}, 0u, 9u});
    options.SetBinaryReference({{KVXCustomId(IdFromKVX_t{}, L"pack"), L"3"}, 10u, 4294967295u});
    const std::string common =
        kBase + R"(, "quendal.data:binary.reference.component-1.0.0": {"binary_reference":
        {"String": {"id": "pack", "revision": "3"}, "Uint32": {"start": 10, "end": 4294967295}}},)";

    example::Mesh mesh("it", L"It");
    mesh.displayLengthUnit = UnitTypeEnum::kInch;
    ExpectAsset(mesh, "quendal.design:assets.geometry-1.0.0", common + R"(
        "quendal.design:components.unit-1.0.0":
            {"displayLengthUnit": {"quendal.unit.unit:inches-1.0.1": {"unit": {}}}},
        "quendal.design:components.geometry-1.0.0":
            {"geometry": {"quendal.design:geometry.pellanmesh-1.0.0": {"geometry": {}}}})");
    ExpectAsset(Brep("it", L"It"), "quendal.design:assets.geometry-1.0.0", common + R"(
        "quendal.design:components.geometry-1.0.0":
            {"geometry": {"quendal.design:geometry.brep-1.0.0": {"geometry": {}}}})");
}

TEST_F(JsonWriter, CurveSetWithItsCirclesAndLinesInOrder)
{
    example::Line line;
    line.range = Interval(-2, 3);
    line.position = {1, 2, 3};
    line.direction = {0, 1, 0};
    example::Arc circle;
    circle.range = Interval(0.5, 1.5);
    circle.center = {4, 5, 6};
    circle.normal = {0, 0, 1};
    circle.majorAxis = {7, 0, 0};
    example::Arc ellipse = circle;
    ellipse.radiusRatio = 0.5;

    example::CurveSet set("it", L"It");
    set.curves.push_back(std::make_unique<example::Line>(line));
    set.curves.push_back(std::make_unique<example::Arc>(ellipse));
    set.curves.push_back(nullptr);
    set.curves.push_back(std::make_unique<FailingCurve<IGenericCurveData>>(0));
    set.curves.push_back(std::make_unique<example::Arc>(circle));

    ExpectAsset(set, "quendal.design:assets.geometry-1.0.0", kBase + R"(,
        "quendal.design:components.geometry-1.0.0": {"geometry": {"quendal.design:geometry.curveset-1.0.0":
            {"geometry": {"array<quendal.geometry.curve:curve-1.0.0>": {"curves": {"insert": [[0, [
                {"typeid": "quendal.geometry.curve:line-1.0.0",
                 "quendal.geometry.curve:paramrange-1.0.0":
                    {"range": {"enum<Enum>": {"type": 1}, "Float64": {"low": -2.0, "high": 3.0}}},
                 "quendal.math:point3d-1.0.0": {"position": {"Float64": {"x": 1.0, "y": 2.0, "z": 3.0}}},
                 "quendal.math:vector3d-1.0.0": {"direction": {"Float64": {"x": 0.0, "y": 1.0, "z": 0.0}}}},
                {"typeid": "quendal.geometry.curve:circle-1.0.0",
                 "quendal.geometry.curve:paramrange-1.0.0":
                    {"range": {"enum<Enum>": {"type": 1}, "Float64": {"low": 0.5, "high": 1.5}}},
                 "quendal.math:point3d-1.0.0": {"center": {"Float64": {"x": 4.0, "y": 5.0, "z": 6.0}}},
                 "quendal.math:vector3d-1.0.0": {"normal": {"Float64": {"x": 0.0, "y": 0.0, "z": 1.0}},
                                                 "radius": {"Float64": {"x": 7.0, "y": 0.0, "z": 0.0}}}}
            ]]]}}}}}})");
}

TEST_F(JsonWriter, RangeOfACurveHasDefaultsForMissingBoundsAndMustNotBeEmpty)
{
    const struct {
        Interval interval;
        const char* range;
    } cases[] = {
        {{-4, {}}, R"({"enum<Enum>": {"type": 2}, "Float64": {"low": -4.0, "high": 1.0}})"},
        {{{}, 4}, R"({"enum<Enum>": {"type": 3}, "Float64": {"low": 0.0, "high": 4.0}})"},
        {{{}, {}}, R"({"enum<Enum>": {"type": 0}, "Float64": {"low": 0.0, "high": 1.0}})"},
        {{2, 1}, nullptr},
        {{}, nullptr},
    };
    for (const auto& [interval, range] : cases) {
        auto line = std::make_unique<example::Line>();
        line->range = interval;
        Json curves = CurvesOf(std::move(line));
        EXPECT_TRUE(range ? IsJson(curves[0]["quendal.geometry.curve:paramrange-1.0.0"]["range"], range)
                          : IsJson(curves, "[]"));
    }
}

TEST_F(JsonWriter, CurveIsLeftOutIfAnyOfItsQueriesFails)
{
    constexpr int kQueriesOfCircle = 5, kQueriesOfLine = 3;
    for (int query = 1; query <= kQueriesOfCircle + 1; ++query) {
        EXPECT_EQ(CurvesOf(std::make_unique<FailingCircle>(query)).size(), query > kQueriesOfCircle) << query;
        EXPECT_EQ(CurvesOf(std::make_unique<FailingLine>(query)).size(), query > kQueriesOfLine) << query;
    }
}

TEST_F(JsonWriter, StyleWithWhatItSpecifies)
{
    example::Style style("it", L"It");
    ExpectAsset(style, "quendal.design:assets.renderstyle-1.0.0", kBase);

    style.diffuseColor.emplace().SetRGBA(10, 20, 30, 128);
    style.diffuseFactor = 0.75;
    style.transparency = 0;
    ExpectAsset(style, "quendal.design:assets.renderstyle-1.0.0", kBase + R"(,
        "quendal.design:components.color.rgba-1.0.0":
            {"diffuse_color": {"Uint8": {"red": 10, "green": 20, "blue": 30, "alpha": 128}}},
        "quendal.design:components.renderstyle.property-1.0.0": {
            "diffuse_factor": {"Float64": {"value": 0.75}}, "transparency": {"Float64": {"value": 0.0}}})");
}

TEST_F(JsonWriter, GroupHasItsDescriptionOnlyAsAGroupAsset)
{
    example::Group group("it", L"It");
    group.description = L"All \"M8\" bolts";
    const std::string described = kBase + R"(, "String": {"description": "All \"M8\" bolts"})";
    ExpectAsset(group, "quendal.design:assets.group-1.0.0", described);
    options.SetSchema(KVXUtil::Schemas::Asset::Design);
    ExpectAsset(group, "quendal.design:assets.design-1.0.0", kBase);
    options.SetSchema(L"quendal.design:assets.group-1.0.0");
    ExpectAsset(group, "quendal.design:assets.group-1.0.0", described);
}

TEST_F(JsonWriter, TextThatIsNoUnicodeIsARangeErrorWhereverItGoes)
{
    using namespace KVXExtensionData;
    // One text of each row is broken; the first row has none.
    const struct Texts {
        std::wstring label = L"It";
        std::wstring description = L"d";
        std::string externalId = "x";
        std::string revision = "r";
        std::wstring referencedName = L"n";
        std::wstring parameter = LR"({"value": "v"})";
    } cases[] = {
        {},
        {.label = L"\xDC00"},
        {.label = L"a\xD800"},
        {.description = L"\xDC00z"},
        {.externalId = "\xC0\xAF"},
        {.revision = "\xED\xA0\x80"},
        {.referencedName = L"M\xDFFF"},
        {.parameter = L"{\"value\": \"\xDC00\"}"},
    };
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Texts& texts = cases[row];
        example::Group group("it", texts.label.c_str());
        group.description = texts.description.c_str();
        group.extensionDataByTypeId = {{KVXExternalIdExtensionData::kTypeId,
                                        KVXExternalIdExtensionData(texts.externalId.c_str()).Content()},
                                       {KVXExternalRevisionExtensionData::kTypeId,
                                        KVXExternalRevisionExtensionData(texts.revision.c_str()).Content()}};
        group.propertyIds = {universe.AddProperty("supplier", ValueWString(texts.referencedName.c_str())),
                             universe.AddProperty("mass", ValueJSON(texts.parameter.c_str()))};
        if (row == 0)
            EXPECT_NO_THROW(KVXJSONUtil::CreateAsset(group, options));
        else
            EXPECT_THROW(KVXJSONUtil::CreateAsset(group, options), std::range_error) << row;
    }

    // A parameter's JSON that escapes half of a surrogate pair is no JSON.
    EXPECT_THROW(Parameters({universe.AddProperty("mass", ValueJSON(LR"({"value": "\udc00"})"))}, universe),
                 web::json::json_exception);
}

TEST_F(JsonWriter, ObjectOfAnotherKindNeedsASchemaFromTheOptions)
{
    const File file("it", L"It");
    EXPECT_EQ(test::MessageThrownBy([&] { KVXJSONUtil::CreateAsset(file, options); }), "Missing schema");
    options.SetSchema(KVXUtil::Schemas::Asset::Design);
    ExpectAsset(file, "quendal.design:assets.design-1.0.0", kBase);
}

/// The components of parameters of the type "mass" that have these typed values.
std::string MassParameter(const std::string& typedValues)
{
    return R"({"quendal.design:components.parameter-1.0.0": {"96dcf3a32fc0c91e348ce26fd1bdb84c08c666ae":
        {"exchange.parameter.acme:96dcf3a32fc0c91e348ce26fd1bdb84c08c666ae-1.0.0": {"parameterValue": {)" +
           typedValues + "}}}}}";
}

TEST_F(JsonWriter, ParameterHasTheCoreTypeOfItsValue)
{
    const struct {
        const wchar_t* property;
        const char* typedValue;
    } cases[] = {
        {LR"({"value": false})", R"("Bool": {"value": false})"},
        {LR"({"value": "M8", "unit": "mm"})", R"("String": {"value": "M8"})"},
        {LR"({"value": 2.0})", R"("Float64": {"value": 2.0})"},
        {LR"({"value": -5000000000})", R"("Int32": {"value": -5000000000})"},
        {LR"({"value": [1, -2]})", R"("Int64": {"value": [1, -2]})"},
        {LR"({"value": [1, 2, 3]})", nullptr},
        {LR"({"value": [1, 2.5]})", nullptr},
        {LR"({"value": ["1", 2]})", nullptr},
        {LR"({"value": {"a": 1, "b": 2}})", nullptr},
        {LR"({"value": null})", nullptr},
        {LR"({"other": 1})", nullptr},
        {L"7", nullptr},
    };
    for (const auto& [property, typedValue] : cases) {
        EXPECT_TRUE(IsJson(Parameters({universe.AddProperty("mass", ValueJSON(property))}, universe),
                           typedValue ? MassParameter(typedValue) : "null"));
    }
    EXPECT_THROW(Parameters({universe.AddProperty("mass", ValueJSON(L"{value"))}, universe),
                 web::json::json_exception);
}

TEST_F(JsonWriter, FirstOfTwoParametersWithOnePathWins)
{
    const IdSet ids = {universe.AddProperty("mass", ValueJSON(LR"({"value": 1})")),
                       universe.AddProperty("mass", ValueJSON(LR"({"value": 2})")),
                       universe.AddProperty("mass", ValueJSON(LR"({"value": "heavy"})"))};
    EXPECT_TRUE(IsJson(Parameters(ids, universe),
                       MassParameter(R"("Int32": {"value": 1}, "String": {"value": "heavy"})")));
}

TEST_F(JsonWriter, ReferenceToAnObjectThatIsNoRecordedGroupNamesItsGenericAsset)
{
    Json components = Parameters({universe.AddProperty("finish", ValueAString("zinc"))}, universe);
    EXPECT_EQ(components["quendal.design:components.referenceParameter-1.0.0"]
                        ["2cce4a92f41fe3d55a72c27b922c093bdd0a4267"]["quendal.data:reference.component-1.0.0"]
                        ["reference"]["String"]["id"]
                            .as_string(),
              ToString(CustomIdGeneration::ForGenericAsset(exchange, "zinc").Id()));
}

TEST_F(JsonWriter, PropertyWithoutSchemaIsWrittenOnlyIfItsNameHoldsAKey)
{
    const struct {
        const wchar_t* name;
        const char* key;
    } cases[] = {
        {L"acme.std:l\u00E4nge.mm-10.20.30", "l\u00E4nge.mm"},
        {L"mass", nullptr},
        {L":mass-1.0.0", nullptr},
        {L"acme:-1.0.0", nullptr},
        {L"acme:net mass-1.0.0", nullptr},
        {L"acme:mass-1.0", nullptr},
        {L"acme:mass-1..0", nullptr},
        {L"acme:mass-1.0.0a", nullptr},
    };
    for (const auto& [name, key] : cases) {
        BareUniverse bare;
        bare.database.emplace().Add(
            "p", std::make_unique<PropertySingle>(name, std::make_unique<ValueWString>(L"v")));
        const std::string expected =
            !key ? "null"
                 : R"({"quendal.design:components.referenceNameOnlyParameter-1.0.0": {")" + std::string(key) +
                       R"(": {"String": {"referencedEntityName": "v", "schemaName": ")" +
                       ToString(std::wstring(name)) + R"("}}}})";
        EXPECT_TRUE(IsJson(Parameters({"p"}, bare), expected));
    }
}

TEST_F(JsonWriter, NamespaceWithASeparatorWritesNoProperties)
{
    const IdSet ids = {universe.AddProperty("mass", ValueJSON(LR"({"value": 1})"))};
    for (const char* schemaNamespace : {"ac-me", "ac:me", "ac\\tme"}) {
        exchange = ExchangeWithNamespace(schemaNamespace);
        EXPECT_TRUE(Parameters(ids, universe).is_null()) << schemaNamespace;
    }
}

TEST_F(JsonWriter, PropertiesNeedIdsAndADatabaseAndSkipWhatHasNoValue)
{
    const auto changeSet = [&](const IdSet& ids, const IUniverse* source) {
        return KVXJSONUtil::PropertiesToChangeSet(ids, source, exchange, groups);
    };
    BareUniverse bare;
    EXPECT_EQ(changeSet({"p"}, nullptr), nullptr);
    EXPECT_EQ(changeSet({"p"}, &bare), nullptr);
    EXPECT_EQ(changeSet({}, &universe), nullptr);

    bare.database.emplace().Add("mass", std::make_unique<PropertySchema>("mass"));
    bare.database->Add("valueless", std::make_unique<PropertySingle>(L"mass", nullptr));
    const auto empty = changeSet({"unknown", "mass", "valueless"}, &bare);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->insertIsSet());
    EXPECT_TRUE(empty->getInsert().empty());
}

TEST(PropertySchemaId, IsComposedOnlyForTheNameOfASchema)
{
    KVXPropertySchemaId id(PropertySchema("mass"), L"ac-me");
    EXPECT_EQ(std::move(id).Name(),
              L"exchange.parameter.ac-me:96dcf3a32fc0c91e348ce26fd1bdb84c08c666ae-1.0.0");
    EXPECT_EQ(id.Name(), L"");

    PropertyDatabase database;
    database.Add("mass", std::make_unique<PropertySingle>(L"no schema", nullptr));
    const KVXPropertySchemaId plain(PropertySingle(L"mass", nullptr), database, L"acme");
    id = plain;
    EXPECT_EQ(id.Name(), L"mass");
}

TEST(JsonToChangeSet, InsertsEachMemberOfAnObjectAndRejectsOtherValues)
{
    EXPECT_TRUE(
        IsJson(KVXJSONUtil::JSONToChangeSet(Json::parse(R"({"a": {"b": [1]}, "c": 7, "d": null})"))->toJson(),
               R"({"insert": {"a": {"b": [1]}, "c": {}, "d": {}}})"));
    for (const char* text : {"[]", R"("text")", "null"})
        EXPECT_EQ(test::MessageThrownBy([&] { KVXJSONUtil::JSONToChangeSet(Json::parse(text)); }),
                  "Expected JSON object");
}

} // namespace
} // namespace QEL
