#include "client/api/operation.h"

#include <quendal/kvx/client/api/assets_api.h>

namespace quendal::kvx::client::api {

using namespace model;

namespace {

constexpr char kApi[] = "AssetsApi";
constexpr char kClosure[] = "assets:get-closure";

} // namespace

AssetsApi::AssetsApi(std::shared_ptr<const ApiClient> apiClient) : m_apiClient(std::move(apiClient)) {}

AssetsApi::~AssetsApi() = default;

Answer<GetAssetsClosureResponse>
AssetsApi::getAssetClosure(utility::string_t collectionId, utility::string_t exchangeId,
                           std::shared_ptr<GetAssetsClosureRequest> getAssetsClosureRequest) const
{
    constexpr Operation<GetAssetsClosureResponse> kOperation{kApi, "getAssetClosure", kChangeSetJson};
    return kOperation.Post(m_apiClient, ExchangePath(collectionId, exchangeId, kClosure),
                           "getAssetsClosureRequest", getAssetsClosureRequest);
}

Answer<GetAssetsClosureResponse> AssetsApi::getSubsequentAssetClosure(utility::string_t collectionId,
                                                                      utility::string_t exchangeId,
                                                                      utility::string_t cursor) const
{
    constexpr Operation<GetAssetsClosureResponse> kOperation{kApi, "getSubsequentAssetClosure",
                                                             kChangeSetJson};
    return kOperation.Get(m_apiClient, ExchangePath(collectionId, exchangeId, kClosure),
                          {{"cursor", std::move(cursor)}});
}

} // namespace quendal::kvx::client::api
