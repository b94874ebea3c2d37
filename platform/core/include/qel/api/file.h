#pragma once

#include <qel/api/date_time.h>
#include <qel/api/export.h>
#include <qel/api/object.h>
#include <qel/api/structure.h>
#include <qel/api/text.h>
#include <qel/api/traits.h>

#include <cstdint>

namespace QEL {

using FileChildId = ChildIdOf<IFile>;

/// A named text in a file's properties.
class QEL_API CustomProperty {
public:
    void SetProperty(UTF16String name, UTF16String value);

    const UTF16String& Name() const { return m_name; }
    const UTF16String& Value() const { return m_value; }

private:
    UTF16String m_name;
    UTF16String m_value;
};

/// What a file says about itself.
class QEL_API FileProperties {
public:
    virtual ~FileProperties();

    virtual uint32_t NumberOfCustomProperties() const = 0;
    virtual IsValueSpecifiedEnum CustomPropertyAt(uint32_t index, CustomProperty& property) const = 0;
};

/// The top of a model. Its children are designs.
class QEL_API IFile : public IObject, public IAttributeSets {
public:
    /// Owned by the file; null when it has none.
    virtual const FileProperties* Properties() const { return nullptr; }
    virtual uint32_t NumberOfChildren() const = 0;
    virtual FileChildId ChildId(uint32_t index) const = 0;
    /// Fills the time and answers true, if the file has one.
    virtual bool LastModifiedTime(Time& /*time*/) const { return false; }

    void AcceptVisitor(ObjectVisitor& visitor) const override { visitor.Visit(*this); }
};

/// Identifies the file at which a model starts.
class QEL_API RootId {
public:
    explicit RootId(const IFile* file) : m_id(file->Id()) {}
    virtual ~RootId();

    const UTF8String& Id() const { return m_id; }

private:
    UTF8String m_id;
};

/// A recorded state of a model. Only pointers to one are passed around.
class SnapshotStream;

} // namespace QEL
