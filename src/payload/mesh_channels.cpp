/*
 * Classifies the value types of corner channels by how many scalars a value has, whether they are
 * doubles and whether the vectors are normalized. The loader first asks `ChannelAccepts` whether a
 * stored channel may hold its type, then passes the result of `LayoutOf` to the library.
 */
#include "payload/mesh_channels.h"

namespace PellanMesh {
namespace {

using Channel = Pellan::mesh::CornerChannel;
using Store = Pellan::mesh::VeskValueStore;

bool IsUnitVector(ValueType type)
{
    return type == Store::NORMALIZED_VECTOR3F || type == Store::NORMALIZED_VECTOR3D;
}

bool IsPlainVector3(ValueType type)
{
    return type == Store::VECTOR3F || type == Store::VECTOR3D;
}

} // namespace

uint32_t ValueTypeComponentCount(ValueType type)
{
    switch (type) {
    case Store::FLOAT:
    case Store::DOUBLE:
    case Store::INT32:
    case Store::INT64:
        return 1;
    case Store::VECTOR2F:
    case Store::VECTOR2D:
        return 2;
    case Store::VECTOR3F:
    case Store::NORMALIZED_VECTOR3F:
    case Store::VECTOR3D:
    case Store::NORMALIZED_VECTOR3D:
        return 3;
    case Store::VECTOR4F:
    case Store::VECTOR4D:
        return 4;
    default:
        throw EPellanMeshException(EPellanMeshException::kInvalidData);
    }
}

ValueLayout LayoutOf(ValueType type)
{
    return {ValueTypeComponentCount(type), IsUnitVector(type)};
}

bool IsDoubleType(ValueType type)
{
    return type == Store::DOUBLE || type == Store::VECTOR2D || type == Store::VECTOR3D ||
           type == Store::VECTOR4D || type == Store::NORMALIZED_VECTOR3D;
}

bool ChannelAccepts(ChannelType channel, ValueType type)
{
    switch (channel) {
    case Channel::NORMAL:
    case Channel::TANGENT:
    case Channel::BITANGENT:
        return IsPlainVector3(type) || IsUnitVector(type);
    case Channel::TEXCOORD:
        return IsPlainVector3(type) || ValueTypeComponentCount(type) == 2;
    case Channel::GEOMCOLOR:
        // Four components are accepted first, and the rest follows the rule for TEXCOORD. So
        // VECTOR2F passes by its count of 2 and VECTOR3D as a plain vector, but
        // NORMALIZED_VECTOR3D, with a count of 3, is refused.
        return ValueTypeComponentCount(type) == 4 || ChannelAccepts(Channel::TEXCOORD, type);
    case Channel::SURFACE_UV:
        return ValueTypeComponentCount(type) == 2;
    case Channel::VERTEX_TAG:
        return type == Store::INT32;
    default:
        // No count is taken here, so even a type without one is accepted; `LayoutOf` then throws
        // for it.
        return true;
    }
}

} // namespace PellanMesh
