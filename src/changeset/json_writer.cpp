#include "changeset/json_writer.h"

#include "changeset/curve_converter.h"
#include "changeset/json_builder.h"
#include "changeset/parameter_writer.h"
#include "foundation/units.h"

#include <qel/api/exceptions.h>
#include <qel/api/render_style.h>
#include <qel/extension_data/extension_data.h>
#include <qel/kvx/string_util.h>

namespace QEL {
namespace {

using namespace KVXUtil::Schemas;

const UTF8String ExternalIdTypeId = "E84DB8E6-67EE-4652-ADE7-3CEDE0D0040E";
const UTF8String ExternalRevisionTypeId = "7C1A709A-3AC0-4234-B7F7-7F4D198B0D20";

/// The text in the object's extension data of this type; empty when it has none.
template <typename ExtensionData, typename Text>
Json ExtensionText(const IObject& object, const UTF8String& typeId, Text (ExtensionData::*text)() const)
{
    ExtensionDataContent content;
    if (object.ExtensionDataByTypeId(typeId, content) == kNotSpecified)
        return Json::string({});
    return JsonText(KVXStringUtil::ToKVXString((ExtensionData(content).*text)()));
}

Json MakeBaseComponent(const IObject& object)
{
    using namespace KVXExtensionData;
    Json name = JsonText(object.Label().Value());
    Json sourceId = ExtensionText(object, ExternalIdTypeId, &KVXExternalIdExtensionData::ExternalId);
    Json revision =
        ExtensionText(object, ExternalRevisionTypeId, &KVXExternalRevisionExtensionData::ExternalRevision);
    return Nested<PropertyKey::ObjectInfo, Core::String>(JsonObject(
        Member<PropertyKey::Name>(std::move(name)), Member<PropertyKey::SourceID>(std::move(sourceId)),
        Member<PropertyKey::Revision>(std::move(revision))));
}

std::optional<Json> MakeUnitComponent(const IUnit& units)
{
    Json component;
    UnitTypeEnum unit = UnitTypeEnum::kUnknown;
    const auto write = [&](const utility::string_t& key, auto query) {
        if ((units.*query)(unit) != kSpecified)
            return;
        if (const utility::string_t& name = UnitSchemaName(unit); !name.empty())
            component[key] = JsonObject(JsonMember(name, Nested<PropertyKey::Unit>(Json::object())));
    };
    write(Key<PropertyKey::LengthUnit>(), &IUnit::LengthUnit);
    write(Key<PropertyKey::DisplayAngleUnit>(), &IUnit::DisplayAngleUnit);
    write(Key<PropertyKey::DisplayLengthUnit>(), &IUnit::DisplayLengthUnit);
    if (component.is_null())
        return std::nullopt;
    return component;
}

Json MakeTransformationComponent(const ITransformable& object)
{
    static const Matrix3d defaultMatrix;
    const Matrix3d* transform = object.Transform();
    const Matrix3d& matrix = transform ? *transform : defaultMatrix;

    std::vector<Json> elements;
    elements.reserve(Matrix3d::kOrder * Matrix3d::kOrder);
    for (size_t row = 0; row < Matrix3d::kOrder; ++row) {
        for (size_t column = 0; column < Matrix3d::kOrder; ++column)
            elements.emplace_back(matrix.Element(row, column));
    }
    return Nested<PropertyKey::Transformation, Math::Matrix44d, PropertyKey::MatrixRepresentation>(
        InsertionList<Core::Float64, PropertyKey::Elements>(std::move(elements)));
}

Json MakeBinaryReferenceComponent(const KVXBinaryReference& reference)
{
    const BinaryPackInfo& pack = reference.Info();
    return Nested<PropertyKey::BinaryReference>(
        JsonObject(Member<Core::String>(JsonObject(Member<PropertyKey::Id>(JsonText(pack.CustomId().Id())),
                                                   Member<PropertyKey::Revision>(JsonText(pack.Revision())))),
                   Member<Core::Uint32>(JsonObject(Member<PropertyKey::Start>(reference.RangeStart()),
                                                   Member<PropertyKey::End>(reference.RangeEnd())))));
}

template <const std::wstring& GeometryKind>
Json MakeGeometryComponent(Json content = Json::object())
{
    return Nested<PropertyKey::Geometry, GeometryKind, PropertyKey::Geometry>(std::move(content));
}

Json MakeCurveSetGeometry(const ICurveSet& curveSet)
{
    return MakeGeometryComponent<Geometry::CurveSet>(
        InsertionList<Geometry::Vorla::Curve, PropertyKey::Curves>(Local::CurvesToJSON(curveSet)));
}

Json MakeColorComponent(const Color& color)
{
    return Nested<PropertyKey::DiffuseColor, Core::Uint8>(
        JsonObject(Member<PropertyKey::Red>(color.Red()), Member<PropertyKey::Green>(color.Green()),
                   Member<PropertyKey::Blue>(color.Blue()), Member<PropertyKey::Alpha>(color.Alpha())));
}

} // namespace

JSONWriter::JSONWriter(const IObject& object, const JSONWriterOptions& options)
    : m_components(Nested<Component::Base>(MakeBaseComponent(object))), m_options(options)
{
    if (options.ConvertProperties() == ConvertPropertiesOption::kConvert)
        WriteProperties(object);
    if (const auto* units = dynamic_cast<const IUnit*>(&object)) {
        if (auto component = MakeUnitComponent(*units))
            m_components[Key<Component::Unit>()] = std::move(*component);
    }
    if (const auto* transformable = dynamic_cast<const ITransformable*>(&object))
        m_components[Key<Component::Transformation>()] = MakeTransformationComponent(*transformable);
    if (const KVXBinaryReference* reference = options.BinaryReference())
        m_components[Key<Core::BinaryReferenceComponent>()] = MakeBinaryReferenceComponent(*reference);
    object.AcceptVisitor(*this);
}

std::tuple<Json, std::wstring> JSONWriter::TakeAsset() &&
{
    if (const std::wstring* schema = m_options.Schema())
        m_assetType = *schema;
    if (m_assetType.empty())
        throw GeneralException("Missing schema");
    return {std::move(m_components), std::move(m_assetType)};
}

void JSONWriter::WriteProperties(const IObject& object)
{
    auto components = MakePropertySetComponents(object.PropertyIds(), m_options.Universe(),
                                                m_options.ExchangeData(), m_options.GroupCollection());
    if (components)
        MergeComponents(m_components, std::move(*components));
}

void JSONWriter::Visit(const IPolygonMesh&)
{
    m_assetType = Asset::Geometry;
    m_components[Key<Component::Geometry>()] = MakeGeometryComponent<Geometry::PellanMesh>();
}

void JSONWriter::Visit(const IBrep&)
{
    m_assetType = Asset::Geometry;
    m_components[Key<Component::Geometry>()] = MakeGeometryComponent<Geometry::Brep>();
}

void JSONWriter::Visit(const ICurveSet& curveSet)
{
    m_assetType = Asset::Geometry;
    m_components[Key<Component::Geometry>()] = MakeCurveSetGeometry(curveSet);
}

void JSONWriter::Visit(const IRenderStyle& style)
{
    m_assetType = Asset::RenderStyle;
    if (Color color; style.DiffuseColor(color) == kSpecified)
        m_components[Key<Component::RGBA>()] = MakeColorComponent(color);

    const auto write = [&](const utility::string_t& key, double value) {
        m_components[Key<Component::RenderStyleProperty>()][key] =
            Nested<Core::Float64, PropertyKey::Value>(value);
    };
    if (double factor = 0; style.DiffuseFactor(factor) == kSpecified)
        write(Key<PropertyKey::DiffuseFactor>(), factor);
    if (double transparency = 0; style.Transparency(transparency) == kSpecified)
        write(Key<PropertyKey::Transparency>(), transparency);
}

void JSONWriter::Visit(const IGroup& group)
{
    m_assetType = Asset::Group;
    // A group that is published as another type of asset has no place for its description.
    if (const std::wstring* schema = m_options.Schema(); !schema || *schema == Asset::Group)
        m_components[Key<Core::String>()] =
            Nested<PropertyKey::Description>(JsonText(group.Description().Value()));
}

void JSONWriter::Visit(const IInstance&)
{
    m_assetType = Asset::Instance;
}

void JSONWriter::Visit(const IPart&)
{
    m_assetType = Asset::Design;
}

void JSONWriter::Visit(const IAssembly&)
{
    m_assetType = Asset::Design;
}

} // namespace QEL
