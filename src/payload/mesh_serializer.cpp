/*
 * Turns a polygon mesh into a protobuf payload that embeds a mesh binary. The polygons are
 * collected once and shared by the corner and normal arrays, which are filled in polygon order, as
 * are the style entries. Each polygon therefore keeps its number throughout, and one that is
 * missing or is not a usable triangle is filled in rather than skipped. The builder takes the
 * geometry first, then any normals, and `Finish` yields the binary.
 */
#include "payload/mesh_builder.h"
#include "payload/serialization.h"

#include <qel/api/util.h>
#include <qel/kvx/proto_util.h>

#include <mesh.pb.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace QEL {
namespace {

constexpr size_t kAxes = 3;
constexpr size_t kTriangleCorners = 3;
constexpr uint32_t kWriterOption = 1;

template <typename Triple>
void AppendCoordinates(const Triple& triple, std::vector<double>& coordinates)
{
    coordinates.push_back(triple.x);
    coordinates.push_back(triple.y);
    coordinates.push_back(triple.z);
}

std::vector<double> CollectVertexPositions(const IPolygonMesh& mesh)
{
    const uint32_t count = mesh.VertexCount();
    std::vector<double> positions;
    positions.reserve(kAxes * count);
    for (uint32_t i = 0; i < count; ++i)
        AppendCoordinates(mesh.VertexAt(i), positions);
    return positions;
}

// Null stands for a missing polygon.
std::vector<const Polygon*> CollectPolygons(const IPolygonMesh& mesh)
{
    std::vector<const Polygon*> polygons(mesh.PolygonCount());
    for (uint32_t i = 0; i < polygons.size(); ++i) {
        if (mesh.PolygonAt(i, polygons[i]) != kSpecified)
            polygons[i] = nullptr;
    }
    return polygons;
}

// The three vertex or normal indices of a usable triangle; null for any other polygon.
const int32_t* TriangleIndices(const Polygon* polygon, const int32_t* (Polygon::*indicesOf)() const)
{
    if (!polygon)
        return nullptr;
    const int32_t* const indices = (polygon->*indicesOf)();
    const auto isNegative = [](int32_t index) { return index < 0; };
    // The corner count is tested first, so that `any_of` does not read three indices from a
    // shorter polygon. Null indices pass this test and are returned as they are, so callers have
    // to handle null.
    if (polygon->CornerCount() != kTriangleCorners ||
        (indices && std::any_of(indices, indices + kTriangleCorners, isNegative))) {
        // The framework is asked, as at any broken assumption, but the polygon is written either way.
        AssertOption::IsAssertEnabled();
        return nullptr;
    }
    return indices;
}

std::vector<int32_t> CollectTriangleCorners(const std::vector<const Polygon*>& polygons)
{
    std::vector<int32_t> corners;
    corners.reserve(kTriangleCorners * polygons.size());
    for (const Polygon* polygon : polygons) {
        const int32_t* const indices = TriangleIndices(polygon, &Polygon::VertexIndices);
        // An unusable polygon still takes three zeros, so triangle n stays at corners 3n to 3n +
        // 2. With three polygons of which the second is broken, elements 3 to 5 are zero and the
        // third still starts at 6. Skipping it would shift later triangles away from their normals
        // and styles.
        for (size_t corner = 0; corner < kTriangleCorners; ++corner)
            corners.push_back(indices ? indices[corner] : 0);
    }
    return corners;
}

std::vector<double> CollectCornerNormals(const IPolygonMesh& mesh,
                                         const std::vector<const Polygon*>& polygons)
{
    std::vector<double> normals;
    normals.reserve(kAxes * kTriangleCorners * polygons.size());
    for (const Polygon* polygon : polygons) {
        const int32_t* const indices = TriangleIndices(polygon, &Polygon::NormalIndices);
        // Every polygon adds nine doubles, with default normals where it has no usable indices, so
        // the values stay in step with the corners. Two polygons give 18.
        for (size_t corner = 0; corner < kTriangleCorners; ++corner)
            AppendCoordinates(indices ? mesh.NormalAt(indices[corner]) : Normal(), normals);
    }
    return normals;
}

std::string BuildPellanMeshBinary(const IPolygonMesh& mesh)
{
    // The mesh is read before the library is loaded, and its arrays are freed once the library has them.
    const auto polygons = CollectPolygons(mesh);
    // The optional lets the builder be made inside the block below and still be there after it.
    std::optional<PellanMesh::CPellanMeshBuilder> builder;
    {
        const auto positions = CollectVertexPositions(mesh);
        const auto corners = CollectTriangleCorners(polygons);
        builder.emplace(kWriterOption, false);
        builder->WriteDoubleMeshGeometry(positions, corners, false, false);
    }
    // A mesh without normals gets no normal channel, rather than one full of defaults.
    if (mesh.NormalCount() != 0) {
        // The temporary vector of normals lives until the end of this statement, which is enough
        // because the builder needs it only during the call.
        builder->WriteCornerChannelDouble(Pellan::mesh::CornerChannel::NORMAL,
                                          Pellan::mesh::VeskValueStore::VECTOR3D,
                                          CollectCornerNormals(mesh, polygons), {});
    }
    std::string binary;
    builder->Finish(binary);
    return binary;
}

void SetPolygonStyles(const KVXExchangeData& exchange, const IPolygonMesh& mesh,
                      KVX::Proto::PolygonMesh& payload)
{
    IdSetSet styles;
    // Without specified styles, both the sets and the index stay empty in the payload.
    if (mesh.PolygonStyles(styles) != kSpecified)
        return;
    auto& sets = *payload.mutable_polygonstyles();
    // Each style set adds one entry, even when it is empty, so entry i of the payload is
    // `styles.At(i)`. Leaving out empty sets would make the positions written below point at the
    // wrong entries.
    for (size_t i = 0; i < styles.Size(); ++i)
        AppendStyleCustomIds(exchange, styles.At(i), *sets.add_idsets()->mutable_id());

    auto& positions = *payload.mutable_polygonstyleindex();
    for (uint32_t polygon = 0, count = mesh.PolygonCount(); polygon < count; ++polygon) {
        // A polygon without a style gets no entry, which keeps it distinct from one whose style is
        // at position 0.
        if (uint32_t position = 0; mesh.PolygonStyleIndex(polygon, position) == kSpecified)
            positions[polygon] = position;
    }
}

} // namespace

Blob KVXProtoUtil::SerializeQELPolygonMesh(const KVXExchangeData& exchange, const IPolygonMesh& mesh)
{
    // The arena owns the message and frees it on return, also when one of the steps below throws.
    google::protobuf::Arena arena;
    auto& payload = *google::protobuf::Arena::CreateMessage<KVX::Proto::PolygonMesh>(&arena);
    payload.set_pellanmesh(BuildPellanMeshBinary(mesh));
    // Any orientation other than counter-clockwise is written as clockwise.
    payload.set_orientation(mesh.Orientation() == IPolygonMesh::OrientationEnum::kCounterClockwise
                                ? KVX::Proto::MeshOrientation_CounterClockwise
                                : KVX::Proto::MeshOrientation_Clockwise);
    SetTolerances(mesh, payload);
    SetPolygonStyles(exchange, mesh, payload);
    return SerializePayload(payload);
}

} // namespace QEL
