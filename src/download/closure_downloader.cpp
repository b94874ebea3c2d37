#include "download/closure_downloader.h"

#include "download/paging.h"
#include "os/run_jobs.h"

#include <quendal/kvx/client/api/assets_api.h>

namespace QEL {
namespace {

constexpr size_t kQueriesAtOnce = 16;

std::shared_ptr<model::GetAssetsClosureRequest> QueryFrom(const utility::string_t& assetId)
{
    const auto start = std::make_shared<model::StartAsset>();
    start->setAssetId(assetId);
    auto query = std::make_shared<model::GetAssetsClosureRequest>();
    query->setStartAssets({start});
    return query;
}

} // namespace

Closure KVXAssetsClosureDownloader::Download(const PageRequest& request,
                                             const std::vector<utility::string_t>& startAssetIds) const
{
    std::vector<model::ModelList<model::GetAssetsClosureResponse>> answers(startAssetIds.size());
    os::RunJobs(answers.size(), kQueriesAtOnce,
                [&](size_t i) { answers[i] = AssetClosure(request, startAssetIds[i]); });

    Closure closure;
    for (const auto& pages : answers) {
        for (const auto& page : pages) {
            Logger().LogClosureQuery(*page);
            MoveToEnd(closure.assets, page->getAssets());
            MoveToEnd(closure.relationships, page->getRelationships());
        }
    }
    return closure;
}

model::ModelList<model::GetAssetsClosureResponse>
KVXAssetsClosureDownloader::AssetClosure(const PageRequest& request, const utility::string_t& assetId) const
{
    model::ModelList<model::GetAssetsClosureResponse> pages;
    FollowCursors(boost::none, [&](const Cursor& cursor) -> Cursor {
        const auto page = RetryAndReport([&] {
            const api::AssetsApi service(CreateApiClient());
            return cursor
                       ? service.getSubsequentAssetClosure(request.collectionId, request.exchangeId, *cursor)
                       : service.getAssetClosure(request.collectionId, request.exchangeId,
                                                 QueryFrom(assetId));
        });
        if (!page)
            return boost::none;
        CheckPagination(*page);
        if (!page->assetsFits() || !page->relationshipsFits())
            ReportMisfit("closure of an asset");
        pages.push_back(page);
        return NextCursor(page->getPagination());
    });
    return pages;
}

} // namespace QEL
