#pragma once

#include <qel/api/export.h>
#include <qel/api/id_set.h>
#include <qel/api/text.h>

#include <utility>

namespace QEL {

class IAssembly;
class IBrep;
class ICurveSet;
class IFile;
class IGroup;
class IInstance;
class IPart;
class IPolygonMesh;
class IRenderStyle;

/// The answer of a query that fills an argument. The argument counts only after `kSpecified`.
enum IsValueSpecifiedEnum : int { kNotSpecified = 0, kSpecified = 1 };

/// Data that another library attaches to an object, in a form that only that library knows.
class QEL_API ExtensionDataContent {
public:
    ExtensionDataContent() = default;
    explicit ExtensionDataContent(UTF8String data) : m_data(std::move(data)) {}

    const UTF8String& Data() const { return m_data; }

private:
    UTF8String m_data;
};

/// Tells the kinds of object apart. A visit that is not overridden does nothing.
class QEL_API ObjectVisitor {
public:
    virtual ~ObjectVisitor();

    virtual void Visit(const IPolygonMesh&) {}
    virtual void Visit(const ICurveSet&) {}
    virtual void Visit(const IRenderStyle&) {}
    virtual void Visit(const IGroup&) {}
    virtual void Visit(const IInstance&) {}
    virtual void Visit(const IPart&) {}
    virtual void Visit(const IFile&) {}
    virtual void Visit(const IAssembly&) {}
    virtual void Visit(const IBrep&) {}
};

/// Base of everything in a model. Objects refer to one another by id.
class QEL_API IObject {
public:
    virtual ~IObject();

    /// Unique within the model.
    virtual UTF8String Id() const = 0;
    /// The name that users see.
    virtual UTF16String Label() const = 0;
    /// A text that changes when the object does.
    virtual IsValueSpecifiedEnum ChangeKey(UTF8String& /*key*/) const { return kNotSpecified; }
    /// An id that stays the same from one version of the model to the next.
    virtual IsValueSpecifiedEnum VersionPersistentId(UTF8String& /*id*/) const { return kNotSpecified; }
    virtual IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& /*typeId*/,
                                                       ExtensionDataContent& /*content*/) const
    {
        return kNotSpecified;
    }
    /// The ids of the object's properties in its universe's `PropertyDatabase`.
    virtual IdSet PropertyIds() const { return {}; }

    /// Calls the visit for the object's kind.
    virtual void AcceptVisitor(ObjectVisitor& visitor) const = 0;
};

/// The host's receiver of the objects that a reader makes.
class QEL_API ObjectCollector {
public:
    virtual ~ObjectCollector();

    /// Takes ownership of the object, also when it throws.
    virtual void AddObject(IObject* object) = 0;
};

} // namespace QEL
