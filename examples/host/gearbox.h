#pragma once

#include "host/model.h"

namespace example {

/// A small model with something of everything: a sub-assembly, a part that is placed twice, meshes, bodies,
/// curves, styles, a group, units and properties.
Model MakeGearbox();

/// Fills an empty mesh with a closed cylinder that stands on the origin. It has normals, and four triangles
/// for each segment: two of the wall, then one of the bottom and one of the top.
void MakeCylinder(Mesh& mesh, double radius, double height, int32_t segments);

} // namespace example
