#include "client/api/operation.h"

#include <quendal/kvx/client/api/exchanges_api.h>

namespace quendal::kvx::client::api {

using namespace model;

namespace {

constexpr char kApi[] = "ExchangesApi";

using OptionalText = boost::optional<utility::string_t>;

Parameters PageQuery(const OptionalText& filters, const OptionalText& cursor, boost::optional<int32_t> limit,
                     const OptionalText& sort = boost::none)
{
    Parameters query;
    const auto add = [&](const char* name, const auto& argument) {
        if (argument)
            query.emplace(name, ApiClient::parameterToString(*argument));
    };
    add("filters", filters);
    add("cursor", cursor);
    add("limit", limit);
    add("sort", sort);
    return query;
}

} // namespace

ExchangesApi::ExchangesApi(std::shared_ptr<const ApiClient> apiClient) : m_apiClient(std::move(apiClient)) {}

ExchangesApi::~ExchangesApi() = default;

Answer<SpaceResponse>
ExchangesApi::createExchange(std::shared_ptr<CreateExchangeRequest> createExchangeRequest) const
{
    constexpr Operation<SpaceResponse> kOperation{kApi, "createExchange", kChangeSetJson};
    return kOperation.Post(m_apiClient, kExchangesPath, "createExchangeRequest", createExchangeRequest);
}

Answer<PaginatedSpaceResponse> ExchangesApi::getExchanges(boost::optional<int32_t> limit, OptionalText cursor,
                                                          OptionalText sort, OptionalText filters) const
{
    constexpr Operation<PaginatedSpaceResponse> kOperation{kApi, "getExchanges", kChangeSetJson};
    return kOperation.Get(m_apiClient, kExchangesPath, PageQuery(filters, cursor, limit, sort));
}

Answer<SnapshotResponse> ExchangesApi::getExchangeSnapshot(utility::string_t collectionId,
                                                           utility::string_t exchangeId) const
{
    constexpr Operation<SnapshotResponse> kOperation{kApi, "getExchangeSnapshot", kChangeSetJson};
    return kOperation.Get(m_apiClient, ExchangePath(collectionId, exchangeId, "snapshots:exchange"), {});
}

Answer<PaginatedRevisionResponse>
ExchangesApi::getExchangeSnapshotRevisions(utility::string_t collectionId, utility::string_t exchangeId,
                                           OptionalText cursor, OptionalText filters,
                                           boost::optional<int32_t> limit) const
{
    constexpr Operation<PaginatedRevisionResponse> kOperation{kApi, "getExchangeSnapshotRevisions", kJson};
    return kOperation.Get(m_apiClient, ExchangePath(collectionId, exchangeId, "snapshots:exchange/revisions"),
                          PageQuery(filters, cursor, limit));
}

Answer<PaginatedSyncUrlResponse> ExchangesApi::getAssetSyncUrls(utility::string_t collectionId,
                                                                utility::string_t exchangeId,
                                                                OptionalText filters, OptionalText cursor,
                                                                boost::optional<int32_t> limit) const
{
    constexpr Operation<PaginatedSyncUrlResponse> kOperation{kApi, "getAssetSyncUrls", kJson};
    return kOperation.Get(m_apiClient, ExchangePath(collectionId, exchangeId, "assets:sync-urls"),
                          PageQuery(filters, cursor, limit));
}

Answer<PaginatedAssetResponse> ExchangesApi::getAssets(utility::string_t collectionId,
                                                       utility::string_t exchangeId, OptionalText filters,
                                                       OptionalText cursor, boost::optional<int32_t> limit,
                                                       OptionalText sort) const
{
    constexpr Operation<PaginatedAssetResponse> kOperation{kApi, "getAssets", kChangeSetJson};
    return kOperation.Get(m_apiClient, ExchangePath(collectionId, exchangeId, "assets:sync"),
                          PageQuery(filters, cursor, limit, sort));
}

Answer<PaginatedSyncUrlResponse> ExchangesApi::getRelationshipSyncUrls(utility::string_t collectionId,
                                                                       utility::string_t exchangeId,
                                                                       OptionalText filters,
                                                                       OptionalText cursor,
                                                                       boost::optional<int32_t> limit) const
{
    constexpr Operation<PaginatedSyncUrlResponse> kOperation{kApi, "getRelationshipSyncUrls", kJson};
    return kOperation.Get(m_apiClient, ExchangePath(collectionId, exchangeId, "relationships:sync-urls"),
                          PageQuery(filters, cursor, limit));
}

Answer<PaginatedRelationshipResponse>
ExchangesApi::getRelationships(utility::string_t collectionId, utility::string_t exchangeId,
                               OptionalText filters, OptionalText cursor, boost::optional<int32_t> limit,
                               OptionalText sort) const
{
    constexpr Operation<PaginatedRelationshipResponse> kOperation{kApi, "getRelationships", kChangeSetJson};
    return kOperation.Get(m_apiClient, ExchangePath(collectionId, exchangeId, "relationships:sync"),
                          PageQuery(filters, cursor, limit, sort));
}

Answer<BinaryDownloadBatchResponse> ExchangesApi::getBinaryAssetDownloadInfo(
    utility::string_t collectionId, utility::string_t exchangeId,
    std::shared_ptr<BinaryDownloadBatchRequest> binaryDownloadBatchRequest) const
{
    constexpr Operation<BinaryDownloadBatchResponse> kOperation{kApi, "getBinaryAssetDownloadInfo", kJson};
    return kOperation.Post(m_apiClient, ExchangePath(collectionId, exchangeId, "assets/binaries:download"),
                           "binaryDownloadBatchRequest", binaryDownloadBatchRequest);
}

} // namespace quendal::kvx::client::api
