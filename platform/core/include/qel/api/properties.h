#pragma once

#include <qel/api/export.h>
#include <qel/api/object.h>
#include <qel/api/text.h>

#include <map>
#include <memory>
#include <utility>

namespace QEL {

/// Base of the values that a property can have.
class QEL_API IValue {
public:
    virtual ~IValue();
};

/// Base of the values that are a text.
template <typename Text>
class QEL_API TextValue : public IValue {
public:
    explicit TextValue(Text value) : m_value(std::move(value)) {}

    const Text& Value() const { return m_value; }

private:
    Text m_value;
};

/// A JSON text.
class QEL_API ValueJSON final : public TextValue<UTF16String> {
public:
    using TextValue::TextValue;
};

/// The id of another object.
class QEL_API ValueAString final : public TextValue<UTF8String> {
public:
    using TextValue::TextValue;
};

/// The name of something outside the model.
class QEL_API ValueWString final : public TextValue<UTF16String> {
public:
    using TextValue::TextValue;
};

/// Base of the entries of a `PropertyDatabase`.
class QEL_API IProperty {
public:
    virtual ~IProperty();
};

/// A type of property.
class QEL_API PropertySchema final : public IProperty {
public:
    explicit PropertySchema(UTF8String typeId) : m_typeId(std::move(typeId)) {}

    const UTF8String& TypeId() const { return m_typeId; }

private:
    UTF8String m_typeId;
};

/// A property with one value. Its name is the type id of its schema, if it has one.
class QEL_API PropertySingle final : public IProperty {
public:
    PropertySingle(UTF16String name, std::unique_ptr<IValue> value)
        : m_name(std::move(name)), m_value(std::move(value))
    {}

    const UTF16String& Name() const { return m_name; }
    /// May be null.
    const IValue* Value() const { return m_value.get(); }

private:
    UTF16String m_name;
    std::unique_ptr<IValue> m_value;
};

/// The properties and property schemas of a model, by id.
class QEL_API PropertyDatabase {
public:
    /// Replaces an entry of the same id.
    void Add(const UTF8String& id, std::unique_ptr<IProperty> property);
    /// The property stays owned by the database.
    IsValueSpecifiedEnum PropertyById(const UTF8String& id, const IProperty*& property) const;

private:
    std::map<UTF8String, std::unique_ptr<IProperty>> m_properties;
};

/// What the objects of one model share.
class QEL_API IUniverse {
public:
    virtual ~IUniverse();

    /// Owned by the universe; null when it has none.
    virtual const PropertyDatabase* Properties() const = 0;
};

} // namespace QEL
