#pragma once

#include "payload/mesh_library.h"

#include <PellanMesh.pb.h>

#include <cstdint>

namespace PellanMesh {

using ChannelType = Pellan::mesh::CornerChannel::ChannelType;
using ValueType = Pellan::mesh::VeskValueStore::ValueType;

/// The number of scalars in one value. Throws `EPellanMeshException` for `CHAR` and for unknown types.
uint32_t ValueTypeComponentCount(ValueType type);

/// Throws as `ValueTypeComponentCount` does.
ValueLayout LayoutOf(ValueType type);

/// Whether the scalars of the type are doubles.
bool IsDoubleType(ValueType type);

/// Whether such a channel may hold such values. Throws where that depends on a count that the type lacks.
bool ChannelAccepts(ChannelType channel, ValueType type);

} // namespace PellanMesh
