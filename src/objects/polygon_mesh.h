#pragma once

#include "objects/geometry_reader.h"

#include <qel/api/polygon_mesh.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace KVX::Proto {
class PolygonMesh;
}

namespace QEL {

/// A mesh asset: triangles, with one normal for each corner or none at all. It is complete when made and
/// does not need the reader. An index beyond the end throws `std::out_of_range`.
class KVXPolygonMesh final : public IPolygonMesh, public ITransformable, public KVXUnits, public IVisible {
public:
    KVXPolygonMesh(UTF8String id, UTF16String label) : m_id(std::move(id)), m_label(std::move(label)) {}

    UTF8String Id() const override { return m_id; }
    UTF16String Label() const override { return m_label; }
    IsValueSpecifiedEnum ChangeKey(UTF8String& key) const override;
    IsValueSpecifiedEnum VersionPersistentId(UTF8String& id) const override;
    const Matrix3d* Transform() const override { return &m_transformation; }

    double AngularTolerance() const override { return m_angularTolerance; }
    double LinearTolerance() const override { return m_linearTolerance; }
    double ParamTolerance() const override { return m_paramTolerance; }
    IdSet Styles() const override { return m_styles; }

    uint32_t VertexCount() const override;
    PolygonVertex VertexAt(uint32_t index) const override;
    uint32_t NormalCount() const override;
    Normal NormalAt(uint32_t index) const override;
    uint32_t PolygonCount() const override;
    IsValueSpecifiedEnum PolygonAt(uint32_t index, const Polygon*& polygon) const override;
    bool IsTriangulated() const override { return true; }
    OrientationEnum Orientation() const override { return m_orientation; }
    IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const override;
    IsValueSpecifiedEnum PolygonStyleIndex(uint32_t polygonIndex, uint32_t& styleIndex) const override;

private:
    friend class KVXPolygonMeshBinaryReader;

    struct Release {
        void operator()(EditablePolygon* polygon) const { polygon->Release(); }
    };

    void Fill(const AssetInfo& asset, const KVX::Proto::PolygonMesh& payload);
    void ReadGeometry(const std::string& binary);
    void MakeTriangles(const std::vector<int32_t>& corners);
    void ReadPolygonStyles(const KVX::Proto::PolygonMesh& payload);

    UTF8String m_id;
    UTF16String m_label;
    Matrix3d m_transformation;
    UTF8String m_changeKey;
    IdSet m_styles;
    OrientationEnum m_orientation = OrientationEnum::kCounterClockwise;
    double m_angularTolerance = 0;
    double m_linearTolerance = 0;
    double m_paramTolerance = 0;
    std::vector<double> m_positions; ///< x, y and z of each vertex, as the mesh library gave them.
    std::vector<double> m_normals;   ///< Likewise.
    std::vector<std::unique_ptr<EditablePolygon, Release>> m_polygons;
    IdSetSet m_polygonStyles;
    std::unordered_map<uint32_t, uint32_t> m_polygonStyleIndex;
};

class KVXPolygonMeshBinaryReader final : public KVXGeometryReader {
public:
    using KVXGeometryReader::KVXGeometryReader;

    /// Null, after a report, when the payload is missing or does not parse.
    /// Throws `EPellanMeshException` when the mesh library fails.
    std::unique_ptr<KVXPolygonMesh> Read(const AssetRecord& asset) const;
};

} // namespace QEL
