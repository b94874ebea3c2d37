#pragma once

#include <qel/api/export.h>
#include <qel/api/geometry.h>
#include <qel/api/id_set.h>
#include <qel/api/numerics.h>

#include <cstdint>

namespace QEL {

using PolygonVertex = Point3d;
using Normal = Vector3d;

/// The corners of one face of a mesh. Each array has `CornerCount` indices, or is null.
class QEL_API Polygon {
public:
    Polygon(const Polygon&) = delete;
    Polygon& operator=(const Polygon&) = delete;

    uint32_t CornerCount() const { return m_cornerCount; }
    const int32_t* VertexIndices() const { return m_hasVertices ? Indices() : nullptr; }
    const int32_t* NormalIndices() const { return m_hasNormals ? Indices() + m_cornerCount : nullptr; }

private:
    friend class EditablePolygon;

    explicit Polygon(uint32_t cornerCount) : m_cornerCount(cornerCount) {}

    // Meshes have millions of polygons, so both arrays follow the object in its one allocation.
    const int32_t* Indices() const { return reinterpret_cast<const int32_t*>(this + 1); }
    int32_t* Indices() { return reinterpret_cast<int32_t*>(this + 1); }

    uint32_t m_cornerCount;
    bool m_hasVertices = false;
    bool m_hasNormals = false;
};

/// A polygon that can be filled. `PolygonFactory` makes one, and `Release` frees it.
class QEL_API EditablePolygon final : public Polygon {
public:
    /// Each copies the indices. Throws `GeneralException` unless `count` is the number of corners.
    void SetVertexIndices(const int32_t* indices, uint32_t count);
    void SetNormalIndices(const int32_t* indices, uint32_t count);

    void Release();

private:
    friend class PolygonFactory;

    explicit EditablePolygon(uint32_t cornerCount) : Polygon(cornerCount) {}
    ~EditablePolygon() = default;

    void CopyIndices(const int32_t* indices, uint32_t count, int32_t* target) const;
};

/// The only maker of polygons.
class QEL_API PolygonFactory {
public:
    /// A polygon without indices, which the caller must `Release`.
    static EditablePolygon* Create(uint32_t cornerCount);
};

/// A shape made of flat faces.
class QEL_API IPolygonMesh : public IGeometry {
public:
    enum class OrientationEnum { kCounterClockwise = 0, kClockwise = 1 };

    virtual uint32_t VertexCount() const = 0;
    virtual PolygonVertex VertexAt(uint32_t index) const = 0;
    virtual uint32_t NormalCount() const = 0;
    virtual Normal NormalAt(uint32_t index) const = 0;
    virtual uint32_t PolygonCount() const = 0;
    /// The polygon stays owned by the mesh.
    virtual IsValueSpecifiedEnum PolygonAt(uint32_t index, const Polygon*& polygon) const = 0;
    /// Whether every polygon is known to be a triangle.
    virtual bool IsTriangulated() const { return false; }
    virtual OrientationEnum Orientation() const { return OrientationEnum::kCounterClockwise; }

    /// The sets of render styles from which the polygons choose.
    virtual IsValueSpecifiedEnum PolygonStyles(IdSetSet& /*styles*/) const { return kNotSpecified; }
    /// The position of a polygon's styles among `PolygonStyles`.
    virtual IsValueSpecifiedEnum PolygonStyleIndex(uint32_t /*polygonIndex*/, uint32_t& /*styleIndex*/) const
    {
        return kNotSpecified;
    }

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

} // namespace QEL
