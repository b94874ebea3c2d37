#pragma once

#include <qel/api/export.h>
#include <qel/api/geometry.h>
#include <qel/api/id_set.h>
#include <qel/api/text.h>

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace QEL {

/// Values by id. The ids keep the order in which they were first set.
template <typename Value>
class QEL_API IdMap {
public:
    size_t Size() const { return m_ids.size(); }
    bool IsEmpty() const { return m_ids.empty(); }
    /// Throws `std::out_of_range` beyond the end.
    const UTF8String& IdAt(size_t index) const { return m_ids.at(index); }
    /// Throws `std::out_of_range` for an unknown id.
    const Value& ValueOf(const UTF8String& id) const { return m_values.at(id); }

protected:
    void Set(const UTF8String& id, Value value)
    {
        if (m_values.insert_or_assign(id, std::move(value)).second)
            m_ids.push_back(id);
    }

private:
    std::vector<UTF8String> m_ids;
    std::map<UTF8String, Value> m_values;
};

/// The ids of render styles, by the id of a face or an edge.
class QEL_API SubEntityToStylesMap : public IdMap<IdSet> {
public:
    void SetStyles(const UTF8String& subEntityId, IdSet styles) { Set(subEntityId, std::move(styles)); }
};

/// Persistent ids, by the data id of a face or an edge.
class QEL_API DataIdToPersistentIdMap : public IdMap<PersistentIdSetSet> {};

/// A `DataIdToPersistentIdMap` that can be filled.
class QEL_API EditableDataIdToPersistentIdMap : public DataIdToPersistentIdMap {
public:
    void SetPersistentID(const UTF8String& dataId, PersistentIdSetSet ids) { Set(dataId, std::move(ids)); }
};

/// An object whose faces and edges may have styles of their own.
class QEL_API ISubEntityStyles {
public:
    virtual ~ISubEntityStyles();

    /// Owned by the object; null when it has none.
    virtual const SubEntityToStylesMap* StylesMap() const { return nullptr; }
};

/// An object whose faces and edges may keep their identity from one version to the next.
class QEL_API ISubObjectPersistentIds {
public:
    virtual ~ISubObjectPersistentIds();

    /// Owned by the object; null when it has none.
    virtual const DataIdToPersistentIdMap* PersistentIDsMap() const { return nullptr; }
};

/// A body in boundary representation.
class QEL_API IBrep : public IGeometry, public ISubEntityStyles, public ISubObjectPersistentIds {
public:
    /// What the body was in the system that made it.
    enum class ProducerGeometryTypeEnum {
        kUnknown = 0,
        kBrepMixed = 1,
        kBrepSolid = 2,
        kBrepSheet = 3,
        kSurface = 4,
        kBrepWire = 5,
        kCurve = 6,
    };

    virtual ProducerGeometryTypeEnum SrcGeomType() const = 0;

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

} // namespace QEL
