/*
 * Reads a stored triangle mesh into an object that answers from its own arrays. `Read` parses the
 * message and `Fill` takes over units, transformation, tolerances and orientation before it
 * decodes the geometry and the polygon styles. Positions and normals are kept as flat lists of
 * doubles, three to an entry, and the polygons refer to them by index. Normals must be loaded
 * before the triangles are made, because `MakeTriangles` assigns normal indices only if there are
 * any.
 */
#include "objects/polygon_mesh.h"

#include "payload/mesh_loader.h"

#include <qel/api/util.h>

#include <mesh.pb.h>

#include <algorithm>

namespace QEL {
namespace {

constexpr size_t kCoordinates = 3;
constexpr uint32_t kCorners = 3;

// The division drops an incomplete last triple: 12 doubles make 4 entries, and so do 13.
uint32_t TripleCount(const std::vector<double>& coordinates)
{
    return NumericConverter::SizeToULong(coordinates.size() / kCoordinates);
}

// Index 2 reads the doubles 6, 7 and 8. An index past the end throws `std::out_of_range` through
// `ElementAt`.
template <typename Triple>
Triple TripleAt(const std::vector<double>& coordinates, uint32_t index)
{
    const size_t first = kCoordinates * index;
    return {ElementAt(coordinates, first), ElementAt(coordinates, first + 1),
            ElementAt(coordinates, first + 2)};
}

// Both the purpose and the value type must fit. A normal channel that stores its values in another
// form is passed over.
bool HoldsNormals(const Pellan::mesh::CornerChannel& channel)
{
    return channel.type() == Pellan::mesh::CornerChannel::NORMAL &&
           channel.vesk_store().value_array_type() == Pellan::mesh::VeskValueStore::VECTOR3D;
}

} // namespace

IsValueSpecifiedEnum KVXPolygonMesh::ChangeKey(UTF8String& key) const
{
    key = m_changeKey;
    return kSpecified;
}

IsValueSpecifiedEnum KVXPolygonMesh::VersionPersistentId(UTF8String& id) const
{
    id = m_id;
    return kSpecified;
}

uint32_t KVXPolygonMesh::VertexCount() const
{
    return TripleCount(m_positions);
}

PolygonVertex KVXPolygonMesh::VertexAt(uint32_t index) const
{
    return TripleAt<PolygonVertex>(m_positions, index);
}

uint32_t KVXPolygonMesh::NormalCount() const
{
    return TripleCount(m_normals);
}

Normal KVXPolygonMesh::NormalAt(uint32_t index) const
{
    return TripleAt<Normal>(m_normals, index);
}

uint32_t KVXPolygonMesh::PolygonCount() const
{
    return NumericConverter::SizeToULong(m_polygons.size());
}

// The mesh keeps ownership of the polygon, so the pointer is valid only as long as the mesh.
IsValueSpecifiedEnum KVXPolygonMesh::PolygonAt(uint32_t index, const Polygon*& polygon) const
{
    polygon = ElementAt(m_polygons, index).get();
    return kSpecified;
}

IsValueSpecifiedEnum KVXPolygonMesh::PolygonStyles(IdSetSet& styles) const
{
    if (m_polygonStyles.IsEmpty())
        return kNotSpecified;
    styles = m_polygonStyles;
    return kSpecified;
}

// A polygon without an entry answers `kNotSpecified` and leaves `styleIndex` untouched.
IsValueSpecifiedEnum KVXPolygonMesh::PolygonStyleIndex(uint32_t polygonIndex, uint32_t& styleIndex) const
{
    const auto found = m_polygonStyleIndex.find(polygonIndex);
    if (found == m_polygonStyleIndex.end())
        return kNotSpecified;
    styleIndex = found->second;
    return kSpecified;
}

void KVXPolygonMesh::Fill(const AssetInfo& asset, const KVX::Proto::PolygonMesh& payload)
{
    SetUnits(asset.Units);
    m_transformation = asset.Transformation.value_or(Matrix3d());
    m_angularTolerance = payload.angulartolerance();
    m_linearTolerance = payload.lineartolerance();
    m_paramTolerance = payload.paratolerance();
    // Every stored value other than counter-clockwise, including one that is not known, becomes
    // clockwise.
    if (payload.orientation() != KVX::Proto::MeshOrientation_CounterClockwise)
        m_orientation = OrientationEnum::kClockwise;
    // Without mesh bytes the object keeps its units, transformation and tolerances but gets no
    // polygons, and the polygon styles are not read either.
    if (payload.pellanmesh().empty())
        return;
    ReadGeometry(payload.pellanmesh());
    ReadPolygonStyles(payload);
}

void KVXPolygonMesh::ReadGeometry(const std::string& binary)
{
    const PellanMesh::CPellanMeshLoader loader(binary, /*flag=*/false);
    const auto& header = loader.Header();
    std::vector<int32_t> corners;
    loader.Reader().ReadDoubleMeshGeometry(header.vertex_positions(), header.triangle_corners(), m_positions,
                                           corners);
    // Only the first fitting channel is used. Without one `m_normals` stays empty and the
    // triangles get no normal indices.
    const auto normals = std::ranges::find_if(header.cchannels(), HoldsNormals);
    if (normals != header.cchannels().end())
        loader.ReadCornerChannelDouble(*normals, m_normals);
    MakeTriangles(corners);
}

// Every three corners make one triangle. Corners {0, 1, 2, 2, 1, 3} give the vertex indices (0, 1,
// 2) and (2, 1, 3).
void KVXPolygonMesh::MakeTriangles(const std::vector<int32_t>& corners)
{
    m_polygons.reserve(corners.size() / kCorners);
    // The condition leaves out an incomplete last triple, so `corners[first]` always has two more
    // elements after it.
    for (size_t first = 0; first + kCorners <= corners.size(); first += kCorners) {
        EditablePolygon* triangle = PolygonFactory::Create(kCorners);
        if (!triangle)
            continue;
        // The vector takes ownership before the triangle is filled, so that an exception from the
        // setters does not leak it. The earlier `reserve` keeps this step from having to allocate.
        m_polygons.emplace_back(triangle);
        triangle->SetVertexIndices(&corners[first], kCorners);
        if (!m_normals.empty()) {
            // Normals are stored per corner and not per vertex, so a corner's place in the list is
            // its normal index. The second triangle starts at corner 3 and uses normals 3, 4 and
            // 5, even where it shares vertices with the first.
            const auto corner = static_cast<int32_t>(first);
            const int32_t normals[kCorners] = {corner, corner + 1, corner + 2};
            triangle->SetNormalIndices(normals, kCorners);
        }
    }
}

void KVXPolygonMesh::ReadPolygonStyles(const KVX::Proto::PolygonMesh& payload)
{
    for (const auto& styles : payload.polygonstyles().idsets())
        m_polygonStyles.AddWithoutUniquenessCheck(ToIdSet(styles.id()));
    m_polygonStyleIndex.reserve(payload.polygonstyleindex().size());
    // Entries are placed by polygon number, so the changing order of a protobuf map does no harm
    // here. Both numbers are narrowed from 64 bits to the 32 that the interface uses.
    for (const auto& [polygon, styles] : payload.polygonstyleindex())
        m_polygonStyleIndex[NumericConverter::UInt64ToULong(polygon)] =
            NumericConverter::UInt64ToULong(styles);
}

// Null only when the payload cannot be read. Unlike a B-rep without a body, a payload without mesh
// bytes still gives an object.
std::unique_ptr<KVXPolygonMesh> KVXPolygonMeshBinaryReader::Read(const AssetRecord& asset) const
{
    KVX::Proto::PolygonMesh payload;
    if (!ReadPayload(*asset.Info, payload, "Parse serialized binary mesh data failed!"))
        return nullptr;

    auto mesh = std::make_unique<KVXPolygonMesh>(ObjectIdOf(asset), LabelOf(asset));
    mesh->Fill(*asset.Info, payload);
    // Styles and change key are taken from the record now, since the mesh is made without a reader
    // context to look them up later.
    mesh->m_styles = WholeStyles(asset);
    mesh->m_changeKey = ChangeKeyOf(asset);
    return mesh;
}

} // namespace QEL
