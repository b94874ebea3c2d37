#pragma once

#include <qel/api/blob.h>
#include <qel/api/brep.h>
#include <qel/api/polygon_mesh.h>
#include <qel/kvx/exchange_data.h>
#include <qel/kvx/export.h>
#include <qel/kvx/mesh_exception.h>

/// Turns geometry into the payloads that the host stores in binary packs. The ids of render styles are
/// written as their custom ids in the exchange. Both functions may run on several threads at once, and throw
/// `GeneralException` for a payload of 2 GB or more.
namespace QEL::KVXProtoUtil {

/// The payload of a mesh: its triangles with a normal for each corner, its orientation, tolerances and
/// polygon styles.
///
/// Nothing is triangulated: a polygon that is not a triangle, is missing, or lacks valid vertex indices
/// becomes the triangle 0, 0, 0. Likewise, it gets zero normals unless it is a triangle with valid normal
/// indices. An index is valid unless it is negative; it is not compared with the counts.
///
/// Throws `PellanMesh::EPellanMeshException` when the mesh library cannot be loaded or fails.
QEL_KVX_API Blob SerializeQELPolygonMesh(const KVXExchangeData& exchange, const IPolygonMesh& mesh);

/// The payload of a B-rep: its kernel body, source type, tolerances, and the styles and persistent ids of its
/// faces and edges. Only a `KRNBrep` has a kernel body; a payload without one reads back as no object.
QEL_KVX_API Blob SerializeQELBrepBody(const KVXExchangeData& exchange, const IBrep& brep);

} // namespace QEL::KVXProtoUtil
