#include "foundation/client_string.h"
#include "foundation/components.h"
#include "foundation/json_path.h"
#include "foundation/pimpl.h"

#include <qel/kvx/endpoints.h>
#include <qel/kvx/exchange_data.h>
#include <qel/kvx/schemas.h>
#include <quendal/kvx/client/model/exchange_models.h>

namespace QEL {
namespace {

using namespace KVXUtil::Schemas;
using quendal::kvx::client::model::SpaceResponse;

std::wstring SchemaNamespaceOf(const SpaceResponse& response)
{
    const auto attributes = response.getAttributes();
    if (!response.attributesIsSet() || !attributes || !attributes->dataIsSet())
        return {};
    utility::string_t last;
    for (const auto& attribute : attributes->getData()) {
        if (attribute && attribute->getName() == Key<PropertyKey::SchemaNamespace>())
            last = attribute->getValue();
    }
    return FromClientString(last);
}

/// Null when the response has no such component.
const web::json::value* FindComponent(const SpaceResponse& response, const utility::string_t& name)
{
    const auto components = response.getComponents();
    if (!response.componentsIsSet() || !components || !components->dataIsSet())
        return nullptr;
    const auto changeSet = components->getData();
    return changeSet && changeSet->insertIsSet() ? ComponentJson(changeSet.get(), name) : nullptr;
}

/// The text under "String" and the key, or an empty one. The component must have the member.
std::wstring StringProperty(const web::json::value& component, const utility::string_t& member,
                            const utility::string_t& key)
{
    const web::json::value& properties = component.at(member);
    if (!properties.is_object() && !properties.is_null())
        throw web::json::json_exception("not an object");
    const auto* text = FindMember(&properties, Key<Core::String>(), key);
    return text && text->is_string() ? FromClientString(text->as_string()) : std::wstring();
}

} // namespace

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

std::shared_ptr<KVXExchangeData> KVXExchangeData::PopulateFrom(const SpaceResponse& response,
                                                               std::wstring endpoint)
{
    if (!response.idIsSet())
        return nullptr;
    auto data = std::make_shared<KVXExchangeData>();
    Impl& impl = *data->m_impl;
    impl.endpoint = std::move(endpoint);
    if (const auto collection = response.getCollection())
        impl.collectionId = FromClientString(collection->getId());
    impl.exchangeContainerId = FromClientString(response.getId());
    impl.schemaNamespace = SchemaNamespaceOf(response);

    const auto* source = FindComponent(response, Key<KVX::Source>());
    if (!source)
        return data;
    impl.modelSpaceId = StringProperty(*source, Key<PropertyKey::Source>(), Key<PropertyKey::SourceID>());
    if (const auto* host = FindComponent(response, Key<KVX::Host>())) {
        impl.fileUrn = StringProperty(*host, Key<PropertyKey::Host>(), Key<PropertyKey::FileUrn>());
        impl.fileName = StringProperty(*host, Key<PropertyKey::Host>(), Key<PropertyKey::FileName>());
    }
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
