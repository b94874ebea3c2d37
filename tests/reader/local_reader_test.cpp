/*
 * Checks the reader of local files against payloads written by hand, with expected values worked
 * out from their text. Workshop gathers many cases in one payload, and the LocalReader tests look
 * at it from several sides: structure, values, the file object, the checksum and repeated loads.
 * The later tests use small payloads of their own, where a single detail decides the result.
 */
#include "reader/hand_payload.h"

#include <gmock/gmock.h>
#include <read_exchange/tree_printer.h>

#include <sstream>

namespace QEL::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

template <typename Parent>
IdSet ChildrenOf(const Parent& parent)
{
    IdSet children;
    for (uint32_t i = 0; i < parent.NumberOfChildren(); ++i)
        children.AddWithoutUniquenessCheck(parent.ChildId(i).Id());
    return children;
}

/// Two requests behind a byte-order mark. The second repeats an asset and names the root that holds.
std::string Workshop()
{
    // The length unit has a key that names no unit before the right one, and it must be passed
    // over. The angle is text in place of an object, which costs that unit alone.
    const std::string units = Component("unit", R"({
        "lengthUnit": {"not a unit": {}, "quendal.unit.unit:millimeters-1.0.1": {"unit": {}}},
        "displayLengthUnit": {"quendal.unit.unit:inches-1.0.1": {"unit": {}}},
        "displayAngleUnit": "degrees"})");
    const std::string moved = Component("transformation", R"({"transformation": {
        "quendal.math:matrix44d-1.0.0": {"matrixRepresentation": {"array<Float64>": {"elements":
        {"insert": [[0, [1,0,0,5, 0,1,0,6.5, 0,0,1,7, 0,0,0,1]]]}}}}}})");
    const std::string red =
        Component("color.rgba", R"({"diffuse_color":{"Uint8":{"red":255,"green":1,"blue":2,"alpha":128}}})");
    const std::string glassy =
        Component("renderstyle.property", R"({"transparency":{"Float64":{"value":0.25}}})");

    // Of the two assets called root the first is kept, with its name and units; the group in the
    // second request does not replace it.
    const std::string first = R"({"root":"a","assets":{"insert":[)" +
                              Asset("root", "design", {Named("Getriebe \u00E4\U0001F527"), units}) + "]}}";
    // The link from a to M8 marks M8 as a type, so it gives no object. The link from root to bolt
    // comes twice, with two types, and counts once.
    const std::string second = Payload(
        {Asset("root", "group"), Asset("a", "instance", {Named("First"), moved}), Asset("B", "instance"),
         Asset("bolt", "design", {Named("Bolt")}), Asset("M8", "design"),
         Asset("sketch", "geometry", {GeometryOf("curveset")}), Asset("red", "renderstyle", {red, glassy}),
         Asset("plain", "renderstyle"), Asset("kit", "group", {R"("String":{"description":"Spares"})"}),
         Asset("pack.1", "binary")},
        {Link("root", "a", "containment"), Link("root", "B", "containment"),
         Link("root", "kit", "containment"), Link("root", "bolt"), Link("root", "bolt", "containment"),
         Link("a", "bolt"), Link("a", "red"), Link("a", "M8", "reference", {Marked("type", "type", "true")}),
         Link("B", "M8"), Link("bolt", "sketch", "containment"), Link("kit", "a"), Link("kit", "sketch")});
    return "\xEF\xBB\xBF[" + first + "," + second + "]";
}

class LocalReader : public testing::Test, protected HandPayload {
protected:
    // The file is named after the binary asset. Of its 191 bytes the checksum test expects 128 to
    // count.
    LocalReader() : HandPayload(Workshop()) { WriteFile(directory / "pack.1.bin", std::string(191, 'x')); }
};

TEST_F(LocalReader, BuildsTheStructure)
{
    reader.Load();
    // The display angle unit is given as text, where an object of units belongs.
    EXPECT_THAT(events.Lines(), ElementsAre("0: Wrong JSON type in the units of asset root!"));
    // Objects come in the order of the assets, and the file comes last. M8 is a type, sketch a
    // curveset and pack.1 a binary, and none of them becomes an object.
    EXPECT_THAT(ObjectIds(), ElementsAre("root", "a", "B", "bolt", "red", "plain", "kit", "RootIFile"));
    EXPECT_TRUE(reader.IsAssembly());
    EXPECT_EQ(reader.RootObjectId()->Id(), "RootIFile");

    const auto& root = Get<IAssembly>("root");
    EXPECT_EQ(root.Label(), L"Getriebe \u00E4\U0001F527");
    EXPECT_EQ(ChildrenOf(root), IdSet({"B", "a"}));
    EXPECT_EQ(MessageThrownBy<std::out_of_range>([&] { root.ChildId(2); }), "invalid vector subscript");
    // A contained group goes to the group set and is not a child.
    EXPECT_EQ(Get<IAttributeSets>("root").GroupSet(), IdSet({"kit"}));
    EXPECT_EQ(ChildrenOf(Get<IPart>("bolt")), IdSet({"sketch"}));

    EXPECT_EQ(Get<IInstance>("a").InstanceChild().Id(), "bolt");
    EXPECT_EQ(Get<IInstance>("a").Styles(), IdSet({"red"}));
    // B links to M8 and nothing else, and M8 gives no object. The load accepts this, and the query
    // is what throws.
    EXPECT_EQ(MessageThrownBy([&] { Get<IInstance>("B").InstanceChild(); }),
              "Cannot find instance child id!");
    EXPECT_EQ(Get<IGroup>("kit").Description(), L"Spares");
    EXPECT_EQ(Get<IGroup>("kit").MemberIds(), IdSet({"a", "sketch"}));

    // Each target is given once and in byte order, capitals first, although bolt is linked twice.
    EXPECT_THAT(reader.QueryOutgoingRelationships(L"root"), ElementsAre(L"B", L"a", L"bolt", L"kit"));
    EXPECT_THAT(reader.QueryOutgoingRelationships(L"unknown"), IsEmpty());
}

TEST_F(LocalReader, ReadsUnitsTransformationsAndStyles)
{
    reader.Load();
    UnitTypeEnum unit{};
    EXPECT_EQ(Get<IUnit>("root").LengthUnit(unit), kSpecified);
    EXPECT_EQ(unit, UnitTypeEnum::kMillimeter);
    EXPECT_EQ(Get<IUnit>("root").DisplayLengthUnit(unit), kSpecified);
    EXPECT_EQ(unit, UnitTypeEnum::kInch);
    EXPECT_EQ(Get<IUnit>("root").DisplayAngleUnit(unit), kNotSpecified);

    EXPECT_EQ(Get<IInstance>("a").Transform()->Element(1, 3), 6.5);
    // Without a transformation component there is still a matrix, the default one.
    EXPECT_EQ(*Get<IInstance>("B").Transform(), Matrix3d());

    const auto looksOf = [&](const char* id) {
        Color color;
        double transparency = -1;
        EXPECT_EQ(Get<IRenderStyle>(id).DiffuseColor(color), kSpecified);
        EXPECT_EQ(Get<IRenderStyle>(id).Transparency(transparency), kSpecified);
        return std::tuple(color.Red(), color.Green(), color.Blue(), color.Alpha(), transparency);
    };
    EXPECT_EQ(looksOf("red"), std::tuple(255, 1, 2, 128, 0.25));
    // This style has no components, so these are defaults, and they count as specified.
    EXPECT_EQ(looksOf("plain"), std::tuple(0, 0, 0, 255, 1.0));
}

TEST_F(LocalReader, TheFileKnowsNothingThatOnlyTheServiceKnows)
{
    reader.Load();
    const auto& file = Get<IFile>("RootIFile");
    EXPECT_EQ(file.Label(), L"hand");
    EXPECT_EQ(ChildrenOf(file), IdSet({"root"}));
    EXPECT_EQ(file.StyleSet(), IdSet({"red", "plain"}));

    UTF8String key;
    Time time;
    EXPECT_EQ(file.ChangeKey(key), kNotSpecified);
    EXPECT_FALSE(file.LastModifiedTime(time));
    EXPECT_EQ(file.Properties(), nullptr);
    EXPECT_THAT(reader.QueryStatisticsData(), IsEmpty());
}

TEST_F(LocalReader, TheChecksumNeedsNoObjects)
{
    // Root is in both requests and counts once, which gives 10 assets. The 12 links hold root to
    // bolt twice, which gives 11. The 9 components are 2 of root, 2 of a, 1 of bolt, 1 of sketch,
    // 2 of red and 1 of kit; the marking on a link does not count.
    EXPECT_STREQ(reader.QueryCheckSum().Value(), R"({
  "AssetCount": 10,
  "BinaryDataBlobCount": 1,
  "BinaryDataSizeInBytes": {
    "pack.1": 128
  },
  "ComponentCount": 9,
  "RelationshipCount": 11,
  "RootAssetId": "root"
})");
    EXPECT_THAT(ObjectIds(), IsEmpty());
}

TEST_F(LocalReader, ASecondLoadHandsOverAllButTheFileAgainWithoutReading)
{
    EXPECT_EQ(MessageThrownBy([&] { reader.RootObjectId(); }), "Root asset id is empty!");
    reader.SetObjectCollector(nullptr);
    EXPECT_EQ(MessageThrownBy([&] { reader.Load(); }), "ObjectCollector is nullptr!");

    // One of the two failed calls above has already read the payload, since the loads below
    // succeed without the directory.
    std::filesystem::remove_all(directory);
    reader.SetObjectCollector(&model);
    reader.Load();
    const RootId* root = reader.RootObjectId();
    reader.Load();
    // The first load gives 8 objects, and the second gives the same ones without RootIFile.
    EXPECT_EQ(model.Objects().size(), 8u + 7u);
    EXPECT_EQ(reader.RootObjectId(), root);
}

TEST(Checksum, ReportsTheFailureThatItSwallowsAndTheNextLoadStartsFromEmpty)
{
    // The end of the range is null, which the reader fails to take as a number.
    HandPayload payload(
        Payload({Asset("stale", "design"), Asset("bad", "geometry", {Range("p", "0", "null")})}));
    const std::string checksum = payload.reader.QueryCheckSum().Value();
    EXPECT_THAT(checksum, HasSubstr(R"("AssetCount": 2)"));
    // The asset that failed counts with its component, although it was never indexed.
    EXPECT_THAT(checksum, HasSubstr(R"("ComponentCount": 1)"));
    EXPECT_THAT(payload.events.Lines(), ElementsAre("1: not a number"));

    // Replaces the payload under a reader that has failed on it. Neither the stale asset nor the
    // pack may show up afterwards.
    WriteFile(payload.directory / "hand.json", Payload({Asset("root", "design")}));
    payload.reader.Load();
    EXPECT_THAT(payload.ObjectIds(), ElementsAre("root", "RootIFile"));
    EXPECT_THAT(payload.reader.QueryCheckSum().Value(), testing::Not(HasSubstr("BinaryDataSizeInBytes")));
}

TEST(Marking, TheFirstThatIsPresentDecidesWhetherTheTargetIsAType)
{
    // The order in the payload does not decide: type comes first in the last two cases, and yet
    // the other marking wins and the target is no type. 4294967297 is 2^32 + 1, which would become
    // 1 if it were cut to 32 bits.
    const struct {
        std::vector<std::string> markings;
        bool isType;
    } cases[] = {
        {{Marked("type", "type", "true")}, true},
        {{Marked("type", "type", "1")}, true},
        {{Marked("type", "type", "false")}, false},
        {{Marked("type", "type", "4294967297")}, false},
        {{Marked("type", "other", "true")}, false},
        {{Marked("type", "type", "true"), Marked("modelstructure", "model_structure", "true")}, false},
        {{Marked("type", "type", "true"), Component("subasset", "{}")}, false},
    };
    for (const auto& [markings, isType] : cases) {
        HandPayload payload(Payload({Asset("root", "design"), Asset("target", "design")},
                                    {Link("root", "target", "reference", markings)}));
        payload.reader.Load();
        EXPECT_EQ(payload.model.Find("target") == nullptr, isType) << Join(markings);
    }
}

TEST(ChangeKey, FollowsTheHashAndTheTargetsAndNothingElse)
{
    // The twin differs from root in its name and in the type of its link, and must still get the
    // same key. The other two differ from root in the hash or in the target.
    HandPayload payload(
        Payload({Asset("root", "design", {Named("One")}, "h1"), Asset("twin", "design", {}, "h1"),
                 Asset("rehashed", "design", {}, "h2"), Asset("retargeted", "design", {}, "h1"),
                 Asset("x", "design"), Asset("y", "design")},
                {Link("root", "x"), Link("twin", "x", "containment"), Link("rehashed", "x"),
                 Link("retargeted", "y")}));
    payload.reader.Load();
    const auto keyOf = [&](const char* id) {
        UTF8String key;
        EXPECT_EQ(payload.Get(id).ChangeKey(key), kSpecified);
        return key;
    };
    EXPECT_EQ(keyOf("root"), keyOf("twin"));
    EXPECT_NE(keyOf("root"), keyOf("rehashed"));
    EXPECT_NE(keyOf("root"), keyOf("retargeted"));
    EXPECT_EQ(keyOf("x"), StringUtil::AStringToSHA1(""));
}

TEST(TreePrinter, DoesNotFollowACycleTwice)
{
    HandPayload payload(
        Payload({Asset("root", "design", {Named("Loop")}), Asset("i", "instance", {Named("Again")})},
                {Link("root", "i", "containment"), Link("i", "root")}));
    payload.reader.Load();
    std::ostringstream tree;
    example::PrintTree(payload.model, "RootIFile", tree);
    // Loop is printed a second time, where the cycle closes, but its children are not.
    EXPECT_EQ(tree.str(), "file hand\n  assembly Loop\n    instance Again\n      assembly Loop\n");
}

} // namespace
} // namespace QEL::test
