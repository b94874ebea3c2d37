#pragma once

#include <qel/api/properties.h>
#include <qel/kvx/export.h>

#include <memory>
#include <string>

namespace QEL {

/// The name under which a type of property is published:
/// "exchange.parameter.<namespace>:<SHA-1 of the type id>-1.0.0". Nothing is escaped, so a namespace with
/// "-", ":" or white space gives a name under which no property is written. A moved-from id may only be
/// destroyed or assigned to.
class QEL_KVX_API KVXPropertySchemaId {
public:
    /// The id of a schema.
    KVXPropertySchemaId(const PropertySchema& schema, const std::wstring& schemaNamespace);
    /// The id of the schema that the database holds under the property's name. Without such a schema, the
    /// name itself is the id.
    KVXPropertySchemaId(const PropertySingle& property, const PropertyDatabase& database,
                        const std::wstring& schemaNamespace);

    KVXPropertySchemaId(const KVXPropertySchemaId& other);
    KVXPropertySchemaId(KVXPropertySchemaId&& other) noexcept;
    KVXPropertySchemaId& operator=(const KVXPropertySchemaId& other);
    KVXPropertySchemaId& operator=(KVXPropertySchemaId&& other) noexcept;
    ~KVXPropertySchemaId();

    /// The text of the id.
    const std::wstring& Name() const&;
    /// Moves the text out and leaves an empty one.
    std::wstring Name() &&;

private:
    std::unique_ptr<std::wstring> m_name;
};

} // namespace QEL
