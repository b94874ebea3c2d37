#pragma once

#include <host/model.h>

#include <cstddef>

namespace bench {

/// One assembly of instances. A fifth of the assets are the parts that they place.
example::Model PlacedParts(size_t assets);

/// A part with one mesh, which has normals. The mesh is the last object.
example::Model OneLargeMesh(size_t triangles);

/// A part with meshes of twelve triangles, each in one of the styles.
example::Model SmallMeshes(size_t meshes, size_t styles);

} // namespace bench
