#pragma once

#include <quendal/kvx/client/api/api_client.h>
#include <quendal/kvx/client/model/asset_models.h>
#include <quendal/kvx/client/model/binary_models.h>
#include <quendal/kvx/client/model/exchange_models.h>

#include <boost/optional.hpp>

namespace quendal::kvx::client::api {

/// The operations on exchanges and their contents. `ApiClient` tells how an operation fails.
///
/// An optional argument is sent if it holds a value, an empty one included.
class QEL_KVX_API ExchangesApi {
public:
    /// The client must not be null.
    explicit ExchangesApi(std::shared_ptr<const ApiClient> apiClient);
    virtual ~ExchangesApi();

    /// Creates an exchange. Throws `ApiException` 400 for a null request.
    pplx::task<std::shared_ptr<model::SpaceResponse>>
    createExchange(std::shared_ptr<model::CreateExchangeRequest> createExchangeRequest) const;

    /// A page of the exchanges that match `filters`.
    pplx::task<std::shared_ptr<model::PaginatedSpaceResponse>>
    getExchanges(boost::optional<int32_t> limit, boost::optional<utility::string_t> cursor,
                 boost::optional<utility::string_t> sort, boost::optional<utility::string_t> filters) const;

    /// The snapshot of an exchange.
    pplx::task<std::shared_ptr<model::SnapshotResponse>>
    getExchangeSnapshot(utility::string_t collectionId, utility::string_t exchangeId) const;

    /// A page of the revisions of an exchange's snapshot.
    pplx::task<std::shared_ptr<model::PaginatedRevisionResponse>>
    getExchangeSnapshotRevisions(utility::string_t collectionId, utility::string_t exchangeId,
                                 boost::optional<utility::string_t> cursor,
                                 boost::optional<utility::string_t> filters,
                                 boost::optional<int32_t> limit) const;

    /// A page of URLs, each holding a cursor for `getAssets`.
    pplx::task<std::shared_ptr<model::PaginatedSyncUrlResponse>>
    getAssetSyncUrls(utility::string_t collectionId, utility::string_t exchangeId,
                     boost::optional<utility::string_t> filters, boost::optional<utility::string_t> cursor,
                     boost::optional<int32_t> limit) const;

    /// A page of an exchange's assets.
    pplx::task<std::shared_ptr<model::PaginatedAssetResponse>>
    getAssets(utility::string_t collectionId, utility::string_t exchangeId,
              boost::optional<utility::string_t> filters, boost::optional<utility::string_t> cursor,
              boost::optional<int32_t> limit, boost::optional<utility::string_t> sort) const;

    /// A page of URLs, each holding a cursor for `getRelationships`.
    pplx::task<std::shared_ptr<model::PaginatedSyncUrlResponse>>
    getRelationshipSyncUrls(utility::string_t collectionId, utility::string_t exchangeId,
                            boost::optional<utility::string_t> filters,
                            boost::optional<utility::string_t> cursor, boost::optional<int32_t> limit) const;

    /// A page of an exchange's relationships.
    pplx::task<std::shared_ptr<model::PaginatedRelationshipResponse>>
    getRelationships(utility::string_t collectionId, utility::string_t exchangeId,
                     boost::optional<utility::string_t> filters, boost::optional<utility::string_t> cursor,
                     boost::optional<int32_t> limit, boost::optional<utility::string_t> sort) const;

    /// Signed download URLs for binaries. Throws `ApiException` 400 for a null request.
    pplx::task<std::shared_ptr<model::BinaryDownloadBatchResponse>> getBinaryAssetDownloadInfo(
        utility::string_t collectionId, utility::string_t exchangeId,
        std::shared_ptr<model::BinaryDownloadBatchRequest> binaryDownloadBatchRequest) const;

private:
    std::shared_ptr<const ApiClient> m_apiClient;
};

} // namespace quendal::kvx::client::api
