/*
 * Downloads the pages of an exchange in two stages. First the list of sync URLs is read page by
 * page, one request after the other, and each URL is cut down to the cursor at which its run
 * starts. Then the runs are followed side by side, each from page to page through its own cursors,
 * and their pages are joined in the order of the list. The two classes at the end only supply the
 * requests for assets and for relationships.
 */
#include "download/assets_downloader.h"

#include "os/run_jobs.h"

#include <quendal/kvx/client/api/exchanges_api.h>

namespace QEL {
namespace {

// Each run holds a thread and a connection.
constexpr size_t kRunsAtOnce = 128;

[[noreturn]] void FailRun()
{
    throw GeneralException("Failed to synced assets or relationships!");
}

// An empty next URL is the regular end of a run. `SyncUrls` uses the general `NextCursor` instead.
Cursor NextCursorOfRun(const std::shared_ptr<model::Pagination>& pagination)
{
    if (!pagination || pagination->getNextUrl().empty())
        return boost::none;
    Cursor cursor = CursorFromUrl(pagination->getNextUrl());
    // More pages follow, but a request without a cursor would start from the first one again.
    if (!cursor || cursor->empty())
        FailRun();
    return cursor;
}

} // namespace

template <typename Page>
AssetsResult<Page> KVXAssetsDownloaderBase<Page>::Download(const PageRequest& request) const
{
    const std::vector<Cursor> starts = SyncUrls(request);
    // The size is fixed before the jobs start, so each job writes to a slot of its own without a
    // lock, and the order does not depend on which run ends first.
    std::vector<model::ModelList<Page>> runs(starts.size());
    os::RunJobs(runs.size(), kRunsAtOnce, [&](size_t run) { runs[run] = SyncedPages(request, starts[run]); });

    // The count is of runs, not pages: three sync URLs with 2, 1 and 4 pages give 7 pages and a
    // count of 3.
    AssetsResult<Page> result{{}, starts.size()};
    for (auto& run : runs)
        MoveToEnd(result.pages, run);
    return result;
}

template <typename Page>
std::vector<Cursor> KVXAssetsDownloaderBase<Page>::SyncUrls(const PageRequest& request) const
{
    std::vector<Cursor> starts;
    // No cursor asks for the first page of the list, and returning none ends the loop. The return
    // type is spelled out because `boost::none` and `NextCursor` have different types.
    FollowCursors(boost::none, [&](const Cursor& cursor) -> Cursor {
        const auto page = RetryAndReport([&] { return SyncUrlsPage(request, cursor); });
        if (!page)
            return boost::none;
        Logger().LogSyncUrls(*page);
        CheckPagination(*page);
        if (!page->resultsFits())
            ReportMisfit("results of a page of sync URLs");
        for (const auto& syncUrl : page->getResults()) {
            if (syncUrl->isMisfit() || !syncUrl->urlFits())
                ReportMisfit("sync URL of a page");
            // Only the cursor is kept. The later requests are built from `request` and this
            // cursor, not from the URL.
            starts.push_back(CursorFromUrl(syncUrl->getUrl()));
        }
        return NextCursor(page->getPagination());
    });
    return starts;
}

template <typename Page>
model::ModelList<Page> KVXAssetsDownloaderBase<Page>::SyncedPages(const PageRequest& request,
                                                                  const Cursor& first) const
{
    model::ModelList<Page> pages;
    FollowCursors(first, [&](const Cursor& cursor) {
        const auto page = RetryAndReport([&] { return SyncPage(request, cursor); });
        // A missing page cannot just end the run here, or its pages so far would pass for the
        // complete run.
        if (!page)
            FailRun();
        Log(*page);
        CheckPagination(*page);
        pages.push_back(page);
        return NextCursorOfRun(page->getPagination());
    });
    return pages;
}

// The member templates are defined in this source file, so other code can link only to the page
// types listed here. A further type needs its own line.
template class KVXAssetsDownloaderBase<model::PaginatedAssetResponse>;
template class KVXAssetsDownloaderBase<model::PaginatedRelationshipResponse>;

auto KVXAssetsDownloader::SyncUrlsPage(const PageRequest& request, const Cursor& cursor) const
    -> Answer<model::PaginatedSyncUrlResponse>
{
    return api::ExchangesApi(CreateApiClient())
        .getAssetSyncUrls(request.collectionId, request.exchangeId, Filter(), cursor, /*limit=*/{});
}

// Runs call this at the same time, so it keeps no state between calls and asks `CreateApiClient`
// for a client for each request.
auto KVXAssetsDownloader::SyncPage(const PageRequest& request, const Cursor& cursor) const
    -> Answer<model::PaginatedAssetResponse>
{
    return api::ExchangesApi(CreateApiClient())
        .getAssets(request.collectionId, request.exchangeId, Filter(), cursor, /*limit=*/{}, /*sort=*/{});
}

auto KVXRelationshipsDownloader::SyncUrlsPage(const PageRequest& request, const Cursor& cursor) const
    -> Answer<model::PaginatedSyncUrlResponse>
{
    return api::ExchangesApi(CreateApiClient())
        .getRelationshipSyncUrls(request.collectionId, request.exchangeId, Filter(), cursor, /*limit=*/{});
}

auto KVXRelationshipsDownloader::SyncPage(const PageRequest& request, const Cursor& cursor) const
    -> Answer<model::PaginatedRelationshipResponse>
{
    return api::ExchangesApi(CreateApiClient())
        .getRelationships(request.collectionId, request.exchangeId, Filter(), cursor, /*limit=*/{},
                          /*sort=*/{});
}

} // namespace QEL
