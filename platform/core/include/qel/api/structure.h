#pragma once

#include <qel/api/export.h>
#include <qel/api/id_set.h>
#include <qel/api/object.h>
#include <qel/api/text.h>
#include <qel/api/traits.h>

#include <cstdint>

namespace QEL {

/// Identifies a child of a `Parent`. It keeps nothing of the child but its id.
template <typename Parent>
class QEL_API ChildIdOf {
public:
    explicit ChildIdOf(const IObject& child) : m_id(child.Id()) {}

    const UTF8String& Id() const { return m_id; }

private:
    UTF8String m_id;
};

using AssemblyChildId = ChildIdOf<IAssembly>;
using PartChildId = ChildIdOf<IPart>;
using InstanceChildId = ChildIdOf<IInstance>;

/// A design that instances can place: an assembly or a part.
class QEL_API IComponent : public IObject {
public:
    /// Whether the design's content lies in another file.
    virtual bool IsExternal() const = 0;
};

/// A design whose children are instances.
class QEL_API IAssembly : public IComponent {
public:
    virtual uint32_t NumberOfChildren() const = 0;
    virtual AssemblyChildId ChildId(uint32_t index) const = 0;

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

/// A design whose children are geometry.
class QEL_API IPart : public IComponent {
public:
    virtual uint32_t NumberOfChildren() const = 0;
    virtual PartChildId ChildId(uint32_t index) const = 0;

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

/// One placement of a design.
class QEL_API IInstance : public IObject, public ITransformable {
public:
    /// The design that is placed.
    virtual InstanceChildId InstanceChild() const = 0;
    /// The ids of the instance's render styles.
    virtual IdSet Styles() const { return {}; }

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

/// A named collection of objects.
class QEL_API IGroup : public IObject {
public:
    virtual UTF16String Description() const = 0;
    virtual const IdSet& MemberIds() const = 0;

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

} // namespace QEL
