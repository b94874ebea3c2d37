#include <qel/kvx/json_writer_options.h>

#include <optional>
#include <utility>

namespace QEL {

struct JSONWriterOptions::Impl {
    const KVXExchangeData& exchange;
    const GroupCollector& groups;
    const IUniverse* universe = nullptr;
    ConvertPropertiesOption convertProperties = ConvertPropertiesOption::kConvert;
    std::optional<std::wstring> schema = {};
    std::optional<KVXBinaryReference> binaryReference = {};
};

JSONWriterOptions::JSONWriterOptions(const KVXExchangeData& exchange, const GroupCollector& groups)
    : m_impl(std::make_unique<Impl>(Impl{exchange, groups}))
{}

JSONWriterOptions::JSONWriterOptions(JSONWriterOptions&&) noexcept = default;
JSONWriterOptions& JSONWriterOptions::operator=(JSONWriterOptions&&) noexcept = default;
JSONWriterOptions::~JSONWriterOptions() = default;

const KVXExchangeData& JSONWriterOptions::ExchangeData() const
{
    return m_impl->exchange;
}

const GroupCollector& JSONWriterOptions::GroupCollection() const
{
    return m_impl->groups;
}

const IUniverse* JSONWriterOptions::Universe() const
{
    return m_impl->universe;
}

void JSONWriterOptions::SetUniverse(const IUniverse* universe)
{
    m_impl->universe = universe;
}

ConvertPropertiesOption JSONWriterOptions::ConvertProperties() const
{
    return m_impl->convertProperties;
}

void JSONWriterOptions::SetConvertProperties(ConvertPropertiesOption option)
{
    m_impl->convertProperties = option;
}

const std::wstring* JSONWriterOptions::Schema() const&
{
    return m_impl->schema ? &*m_impl->schema : nullptr;
}

void JSONWriterOptions::SetSchema(std::wstring&& schema)
{
    m_impl->schema = std::move(schema);
}

void JSONWriterOptions::SetSchema(const std::wstring& schema)
{
    m_impl->schema = schema;
}

const KVXBinaryReference* JSONWriterOptions::BinaryReference() const&
{
    return m_impl->binaryReference ? &*m_impl->binaryReference : nullptr;
}

void JSONWriterOptions::SetBinaryReference(KVXBinaryReference&& reference)
{
    m_impl->binaryReference = std::move(reference);
}

} // namespace QEL
