#include <qel/api/exceptions.h>
#include <qel/api/polygon_mesh.h>

#include <algorithm>
#include <new>

namespace QEL {

static_assert(sizeof(EditablePolygon) == sizeof(Polygon) && alignof(Polygon) == alignof(int32_t));

EditablePolygon* PolygonFactory::Create(uint32_t cornerCount)
{
    void* memory = ::operator new(sizeof(Polygon) + 2 * sizeof(int32_t) * cornerCount);
    return new (memory) EditablePolygon(cornerCount);
}

void EditablePolygon::Release()
{
    this->~EditablePolygon();
    ::operator delete(this);
}

void EditablePolygon::SetVertexIndices(const int32_t* indices, uint32_t count)
{
    CopyIndices(indices, count, Indices());
    m_hasVertices = true;
}

void EditablePolygon::SetNormalIndices(const int32_t* indices, uint32_t count)
{
    CopyIndices(indices, count, Indices() + m_cornerCount);
    m_hasNormals = true;
}

void EditablePolygon::CopyIndices(const int32_t* indices, uint32_t count, int32_t* target) const
{
    if (count != m_cornerCount)
        throw GeneralException("A polygon takes one index for each corner.");
    std::copy_n(indices, count, target);
}

} // namespace QEL
