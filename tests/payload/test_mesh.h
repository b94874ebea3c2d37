/*
 * Gives tests an in-memory mesh whose contents they set freely. Vertices, normals, tolerances and
 * styles are public fields that the overrides hand out, while polygons are added through Add and
 * kept in private storage. The getters read the current values, so a change made between two calls
 * is seen by the second.
 */
#pragma once

#include <qel/api/polygon_mesh.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace QEL::test {

/// A mesh that can hold what no sound host would: missing polygons, missing arrays and any indices.
class TestMesh final : public IPolygonMesh {
public:
    using Indices = std::vector<int32_t>;

    std::vector<PolygonVertex> vertices;
    std::vector<Normal> normals;
    OrientationEnum orientation = OrientationEnum::kCounterClockwise;
    double angularTolerance = 0, linearTolerance = 0, paramTolerance = 0;
    // Unset answers kNotSpecified, whereas an empty set of sets is a specified value.
    std::optional<IdSetSet> polygonStyles;
    std::map<uint32_t, uint32_t> styleIndices;

    /// An empty list stands for an absent array, and two of them for a missing polygon.
    void Add(const Indices& vertexIndices, const Indices& normalIndices = {})
    {
        // Two non-empty lists must have the same length, because the larger size is passed as the
        // count for both. Add({0, 1, 2}) makes three corners without normals.
        const auto corners = static_cast<uint32_t>(std::max(vertexIndices.size(), normalIndices.size()));
        // The polygon is given back through Release, not delete.
        const auto& polygon = m_polygons.emplace_back(PolygonFactory::Create(corners),
                                                      [](EditablePolygon* made) { made->Release(); });
        if (!vertexIndices.empty())
            polygon->SetVertexIndices(vertexIndices.data(), corners);
        if (!normalIndices.empty())
            polygon->SetNormalIndices(normalIndices.data(), corners);
    }

    UTF8String Id() const override { return "mesh"; }
    UTF16String Label() const override { return L"Mesh"; }
    double AngularTolerance() const override { return angularTolerance; }
    double LinearTolerance() const override { return linearTolerance; }
    double ParamTolerance() const override { return paramTolerance; }
    uint32_t VertexCount() const override { return vertices.size(); }
    PolygonVertex VertexAt(uint32_t index) const override { return vertices.at(index); }
    uint32_t NormalCount() const override { return normals.size(); }
    Normal NormalAt(uint32_t index) const override { return normals.at(index); }
    uint32_t PolygonCount() const override { return m_polygons.size(); }
    OrientationEnum Orientation() const override { return orientation; }

    IsValueSpecifiedEnum PolygonAt(uint32_t index, const Polygon*& polygon) const override
    {
        // What comes with an answer other than `kSpecified` must not be used.
        const bool isMissing = m_polygons.at(index)->CornerCount() == 0;
        // With polygons {0, 1, 2} and {}, index 1 yields a pointer to polygon 0 and the answer 2.
        // As 2 is non-zero, a caller that tests for truth instead of kSpecified picks up the wrong
        // polygon.
        polygon = m_polygons[isMissing ? 0 : index].get();
        return isMissing ? IsValueSpecifiedEnum{2} : kSpecified;
    }

    IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const override
    {
        styles = polygonStyles.value_or(IdSetSet());
        return polygonStyles ? kSpecified : kNotSpecified;
    }

    IsValueSpecifiedEnum PolygonStyleIndex(uint32_t polygonIndex, uint32_t& styleIndex) const override
    {
        // Without an entry, styleIndex keeps what the caller had in it.
        if (!styleIndices.contains(polygonIndex))
            return kNotSpecified;
        styleIndex = styleIndices.at(polygonIndex);
        return kSpecified;
    }

private:
    std::vector<std::shared_ptr<EditablePolygon>> m_polygons;
};

} // namespace QEL::test
