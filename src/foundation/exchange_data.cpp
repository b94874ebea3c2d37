#include "foundation/pimpl.h"

#include <qel/kvx/endpoints.h>
#include <qel/kvx/exchange_data.h>

namespace QEL {

struct KVXExchangeData::Impl {
    std::wstring exchangeContainerId;
    std::wstring fileName;
    std::wstring fileUrn;
    std::wstring modelSpaceId;
    std::wstring collectionId;
    std::wstring endpoint;
    std::wstring schemaNamespace;
    bool isTestExchange = false;
};

KVXExchangeData::KVXExchangeData() : m_impl(std::make_unique<Impl>()) {}
KVXExchangeData::KVXExchangeData(const KVXExchangeData& other) : m_impl(std::make_unique<Impl>(*other.m_impl))
{}
KVXExchangeData::KVXExchangeData(KVXExchangeData&&) noexcept = default;
KVXExchangeData& KVXExchangeData::operator=(KVXExchangeData&&) noexcept = default;
KVXExchangeData::~KVXExchangeData() = default;

KVXExchangeData& KVXExchangeData::operator=(const KVXExchangeData& other)
{
    AssignCopy(m_impl, other.m_impl);
    return *this;
}

std::shared_ptr<KVXExchangeData> KVXExchangeData::CreateDummy()
{
    auto data = std::make_shared<KVXExchangeData>();
    *data->m_impl = {.exchangeContainerId = L"<ExchangeContainerId>",
                     .fileName = L"<FileName>",
                     .fileUrn = L"<FileURN>",
                     .modelSpaceId = L"<ModelSpaceId>",
                     .collectionId = L"<CollectionId>",
                     .endpoint = L"<BaseUrl>",
                     .schemaNamespace = L"<SchemaNamespace>",
                     .isTestExchange = true};
    return data;
}

const std::wstring& KVXExchangeData::ExchangeContainerId() const
{
    return m_impl->exchangeContainerId;
}

const std::wstring& KVXExchangeData::FileName() const
{
    return m_impl->fileName;
}

const std::wstring& KVXExchangeData::FileUrn() const
{
    return m_impl->fileUrn;
}

const std::wstring& KVXExchangeData::ModelSpaceId() const
{
    return m_impl->modelSpaceId;
}

const std::wstring& KVXExchangeData::CollectionId() const
{
    return m_impl->collectionId;
}

const std::wstring& KVXExchangeData::SchemaNamespace() const
{
    return m_impl->schemaNamespace;
}

bool KVXExchangeData::IsTestExchange() const
{
    return m_impl->isTestExchange;
}

void KVXExchangeData::SetAsTestExchange()
{
    m_impl->isTestExchange = true;
}

std::wstring KVXExchangeData::GetExchangesUrl() const
{
    return KVXUtil::GetExchangesUrl(KVXUtil::URLFrom(m_impl->endpoint), m_impl->fileUrn);
}

} // namespace QEL
