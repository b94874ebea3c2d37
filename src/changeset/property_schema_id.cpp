#include "changeset/property_lookup.h"
#include "foundation/pimpl.h"

#include <qel/api/util.h>
#include <qel/kvx/property_schema_id.h>
#include <qel/kvx/string_util.h>

#include <utility>

namespace QEL {
namespace {

std::wstring ComposePropertySchemaId(const UTF8String& typeId, const std::wstring& schemaNamespace)
{
    const std::wstring digest = KVXStringUtil::ToKVXString(StringUtil::AStringToSHA1(typeId));
    return L"exchange.parameter." + schemaNamespace + L':' + digest + L"-1.0.0";
}

std::wstring SchemaIdOf(const PropertySingle& property, const PropertyDatabase& database,
                        const std::wstring& schemaNamespace)
{
    const UTF8String name = KVXStringUtil::ToAString(property.Name());
    return FindProperty<PropertySchema>(database, name) ? ComposePropertySchemaId(name, schemaNamespace)
                                                        : KVXStringUtil::ToKVXString(name);
}

} // namespace

KVXPropertySchemaId::KVXPropertySchemaId(const PropertySchema& schema, const std::wstring& schemaNamespace)
    : m_name(std::make_unique<std::wstring>(ComposePropertySchemaId(schema.TypeId(), schemaNamespace)))
{}

KVXPropertySchemaId::KVXPropertySchemaId(const PropertySingle& property, const PropertyDatabase& database,
                                         const std::wstring& schemaNamespace)
    : m_name(std::make_unique<std::wstring>(SchemaIdOf(property, database, schemaNamespace)))
{}

KVXPropertySchemaId::KVXPropertySchemaId(const KVXPropertySchemaId& other)
    : m_name(std::make_unique<std::wstring>(other.Name()))
{}

KVXPropertySchemaId::KVXPropertySchemaId(KVXPropertySchemaId&&) noexcept = default;
KVXPropertySchemaId& KVXPropertySchemaId::operator=(KVXPropertySchemaId&&) noexcept = default;
KVXPropertySchemaId::~KVXPropertySchemaId() = default;

KVXPropertySchemaId& KVXPropertySchemaId::operator=(const KVXPropertySchemaId& other)
{
    AssignCopy(m_name, other.m_name);
    return *this;
}

const std::wstring& KVXPropertySchemaId::Name() const&
{
    return *m_name;
}

std::wstring KVXPropertySchemaId::Name() &&
{
    return std::exchange(*m_name, {});
}

} // namespace QEL
