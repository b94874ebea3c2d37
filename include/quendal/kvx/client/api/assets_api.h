#pragma once

#include <quendal/kvx/client/api/api_client.h>
#include <quendal/kvx/client/model/closure_models.h>

namespace quendal::kvx::client::api {

/// The closure queries of the service. `ApiClient` tells how an operation fails.
class QEL_KVX_API AssetsApi {
public:
    /// The client must not be null.
    explicit AssetsApi(std::shared_ptr<const ApiClient> apiClient);
    virtual ~AssetsApi();

    /// The first page of a closure. Throws `ApiException` 400 for a null request.
    pplx::task<std::shared_ptr<model::GetAssetsClosureResponse>>
    getAssetClosure(utility::string_t collectionId, utility::string_t exchangeId,
                    std::shared_ptr<model::GetAssetsClosureRequest> getAssetsClosureRequest) const;

    /// The page that the cursor of the page before it names.
    pplx::task<std::shared_ptr<model::GetAssetsClosureResponse>>
    getSubsequentAssetClosure(utility::string_t collectionId, utility::string_t exchangeId,
                              utility::string_t cursor) const;

private:
    std::shared_ptr<const ApiClient> m_apiClient;
};

} // namespace quendal::kvx::client::api
