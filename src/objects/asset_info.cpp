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

std::wstring ReadName(const ComponentsChangeSet* components, Misfits& misfits)
{
    bool misfit = false;
    const value* name =
        FindMember(misfit, ComponentJson(misfit, components, Key<Component::Base>()),
                   Key<PropertyKey::ObjectInfo>(), Key<Core::String>(), Key<PropertyKey::Name>());
    if (misfit || IsMisfit(name, value::String))
        misfits.push_back("name");
    return name && name->is_string() ? FromClientString(name->as_string()) : std::wstring();
}

std::wstring_view ReadGeometryKind(const ComponentsChangeSet* components, Misfits& misfits)
{
    bool misfit = false;
    const value* kinds = FindMember(misfit, ComponentJson(misfit, components, Key<Component::Geometry>()),
                                    Key<PropertyKey::Geometry>());
    if (misfit || IsMisfit(kinds, value::Object))
        misfits.push_back("geometry kind");
    if (FindMember(kinds, Key<Geometry::Brep>()))
        return Geometry::Brep;
    if (FindMember(kinds, Key<Geometry::PellanMesh>()))
        return Geometry::PellanMesh;
    if (FindMember(kinds, Key<Geometry::CurveSet>()))
        return Geometry::CurveSet;
    return {};
}

std::optional<UnitTypeEnum> ReadUnit(const value* choices, bool& misfit)
{
    if (IsMisfit(choices, value::Object))
        misfit = true;
    if (!choices || !choices->is_object())
        return std::nullopt;
    for (const auto& [name, content] : choices->as_object()) {
        if (const auto unit = UnitOfSchemaName(name))
            return unit;
    }
    return std::nullopt;
}

AssetUnits ReadUnits(const ComponentsChangeSet* components, Misfits& misfits)
{
    bool misfit = false;
    const value* units = ComponentJson(misfit, components, Key<Component::Unit>());
    const auto unitAt = [&](const utility::string_t& key) {
        return ReadUnit(FindMember(units, key), misfit);
    };
    AssetUnits read{.DisplayLengthUnit = unitAt(Key<PropertyKey::DisplayLengthUnit>()),
                    .LengthUnit = unitAt(Key<PropertyKey::LengthUnit>()),
                    .DisplayAngleUnit = unitAt(Key<PropertyKey::DisplayAngleUnit>())};
    if (misfit)
        misfits.push_back("units");
    return read;
}

std::optional<Matrix3d> ReadTransformation(const ComponentsChangeSet* components, Misfits& misfits)
{
    bool misfit = false;
    const value* elements = FindMember(
        misfit, ComponentJson(misfit, components, Key<Component::Transformation>()),
        Key<PropertyKey::Transformation>(), Key<Math::Matrix44d>(), Key<PropertyKey::MatrixRepresentation>(),
        ArrayKey<Core::Float64>(), Key<PropertyKey::Elements>());
    if (misfit)
        misfits.push_back("transformation");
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

std::optional<BinaryReferenceInfo> ReadBinaryRange(const ComponentsChangeSet* components, Misfits& misfits)
{
    bool misfit = false;
    const value* reference =
        FindMember(misfit, ComponentJson(misfit, components, Key<Core::BinaryReferenceComponent>()),
                   Key<PropertyKey::BinaryReference>());
    const value* id = FindMember(misfit, reference, Key<Core::String>(), Key<PropertyKey::Id>());
    const value* revision = FindMember(misfit, reference, Key<Core::String>(), Key<PropertyKey::Revision>());
    const value* start = FindMember(misfit, reference, Key<Core::Uint32>(), Key<PropertyKey::Start>());
    const value* end = FindMember(misfit, reference, Key<Core::Uint32>(), Key<PropertyKey::End>());
    const bool isWhole = id && revision && start && end;
    // A whole reference whose values are of the wrong type throws below; one in part is left out.
    if (misfit || (!isWhole && (IsMisfit(id, value::String) || IsMisfit(revision, value::String) ||
                                IsMisfit(start, value::Number) || IsMisfit(end, value::Number))))
        misfits.push_back("binary reference");
    if (!isWhole)
        return std::nullopt;
    return BinaryReferenceInfo{FromClientString(id->as_string()), FromClientString(revision->as_string()),
                               ReadOffset(*start), ReadOffset(*end)};
}

} // namespace

AssetInfo MakeAssetInfo(std::wstring type, std::wstring externalComponentHash,
                        const ComponentsChangeSet* components, Misfits& misfits)
{
    return {.ExternalComponentHash = std::move(externalComponentHash),
            .Type = std::move(type),
            .Name = ReadName(components, misfits),
            .GeometryKind = ReadGeometryKind(components, misfits),
            .Units = ReadUnits(components, misfits),
            .Transformation = ReadTransformation(components, misfits),
            .BinaryReference = ReadBinaryRange(components, misfits),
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
