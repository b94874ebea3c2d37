#include "objects/asset_info.h"

#include "foundation/client_string.h"
#include "foundation/json_path.h"
#include "foundation/units.h"

#include <qel/kvx/schemas.h>

#include <limits>

namespace QEL {
namespace {

using namespace KVXUtil::Schemas;
using web::json::value;

std::wstring ReadName(const ComponentsChangeSet* components)
{
    const value* name =
        FindMember(ComponentJson(components, Key<Component::Base>()), Key<PropertyKey::ObjectInfo>(),
                   Key<Core::String>(), Key<PropertyKey::Name>());
    return name && name->is_string() ? FromClientString(name->as_string()) : std::wstring();
}

std::wstring_view ReadGeometryKind(const ComponentsChangeSet* components)
{
    const value* kinds =
        FindMember(ComponentJson(components, Key<Component::Geometry>()), Key<PropertyKey::Geometry>());
    if (FindMember(kinds, Key<Geometry::Brep>()))
        return Geometry::Brep;
    if (FindMember(kinds, Key<Geometry::PellanMesh>()))
        return Geometry::PellanMesh;
    if (FindMember(kinds, Key<Geometry::CurveSet>()))
        return Geometry::CurveSet;
    return {};
}

std::optional<UnitTypeEnum> ReadUnit(const value* choices)
{
    if (!choices || !choices->is_object())
        return std::nullopt;
    for (const auto& [name, content] : choices->as_object()) {
        if (const auto unit = UnitOfSchemaName(name))
            return unit;
    }
    return std::nullopt;
}

AssetUnits ReadUnits(const ComponentsChangeSet* components)
{
    const value* units = ComponentJson(components, Key<Component::Unit>());
    return {.DisplayLengthUnit = ReadUnit(FindMember(units, Key<PropertyKey::DisplayLengthUnit>())),
            .LengthUnit = ReadUnit(FindMember(units, Key<PropertyKey::LengthUnit>())),
            .DisplayAngleUnit = ReadUnit(FindMember(units, Key<PropertyKey::DisplayAngleUnit>()))};
}

std::optional<Matrix3d> ReadTransformation(const ComponentsChangeSet* components)
{
    const value* elements = FindMember(ComponentJson(components, Key<Component::Transformation>()),
                                       Key<PropertyKey::Transformation>(), Key<Math::Matrix44d>(),
                                       Key<PropertyKey::MatrixRepresentation>(), ArrayKey<Core::Float64>(),
                                       Key<PropertyKey::Elements>());
    if (!elements)
        return std::nullopt;

    // An array is written as one insertion: [[index, [numbers]]].
    const value& numbers = elements->at("insert").at(0).at(1);
    Matrix3d::Rows rows;
    size_t next = 0;
    for (auto& row : rows) {
        for (double& element : row)
            element = numbers.at(next++).as_double();
    }
    Matrix3d matrix;
    matrix.SetHomogeneousTransf(rows);
    return matrix;
}

uint32_t ReadOffset(const value& offset)
{
    const double number = offset.as_double();
    if (number < 0 || number > std::numeric_limits<uint32_t>::max())
        throw web::json::json_exception("not an unsigned 32-bit number");
    return static_cast<uint32_t>(number);
}

std::optional<BinaryReferenceInfo> ReadBinaryRange(const ComponentsChangeSet* components)
{
    const value* reference = FindMember(ComponentJson(components, Key<Core::BinaryReferenceComponent>()),
                                        Key<PropertyKey::BinaryReference>());
    const value* id = FindMember(reference, Key<Core::String>(), Key<PropertyKey::Id>());
    const value* revision = FindMember(reference, Key<Core::String>(), Key<PropertyKey::Revision>());
    const value* start = FindMember(reference, Key<Core::Uint32>(), Key<PropertyKey::Start>());
    const value* end = FindMember(reference, Key<Core::Uint32>(), Key<PropertyKey::End>());
    if (!id || !revision || !start || !end)
        return std::nullopt;
    return BinaryReferenceInfo{FromClientString(id->as_string()), FromClientString(revision->as_string()),
                               ReadOffset(*start), ReadOffset(*end)};
}

} // namespace

AssetInfo MakeAssetInfo(std::wstring type, std::wstring externalComponentHash,
                        const ComponentsChangeSet* components)
{
    return {.ExternalComponentHash = std::move(externalComponentHash),
            .Type = std::move(type),
            .Name = ReadName(components),
            .GeometryKind = ReadGeometryKind(components),
            .Units = ReadUnits(components),
            .Transformation = ReadTransformation(components),
            .BinaryReference = ReadBinaryRange(components),
            .Components = components};
}

std::wstring ComposeBinaryKey(const std::wstring& id, const std::wstring& revision)
{
    return id + L'.' + revision;
}

bool IsKnownAssetType(const std::wstring& type)
{
    return type == Asset::Binary || type == Asset::Design || type == Asset::Geometry ||
           type == Asset::Group || type == Asset::Instance || type == Asset::RenderStyle;
}

} // namespace QEL
