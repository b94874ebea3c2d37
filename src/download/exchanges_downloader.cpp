#include "download/exchanges_downloader.h"

#include "download/paging.h"
#include "download/retry.h"

#include <quendal/kvx/client/api/exchanges_api.h>

namespace QEL {

model::ModelList<model::SpaceResponse> KVXExchangesDownloader::GetExchanges() const
{
    model::ModelList<model::SpaceResponse> exchanges;
    FollowCursors(utility::string_t(), [&](const Cursor& cursor) {
        const auto page = GetExchangesPage(*cursor);
        Logger().LogExchangeContainer(*page);
        CheckPagination(*page);
        if (!page->resultsFits())
            ReportMisfit("results of a page of exchanges");
        MoveToEnd(exchanges, page->getResults());
        return NextCursor(page->getPagination());
    });
    return exchanges;
}

utility::string_t KVXExchangesDownloader::SnapshotRevisionId(const PageRequest& request) const
{
    const auto snapshot = RetryAndReport([&] {
        return api::ExchangesApi(CreateApiClient())
            .getExchangeSnapshot(request.collectionId, request.exchangeId);
    });
    if (!snapshot)
        return {};
    Logger().LogSnapshot(*snapshot);
    if (!snapshot->revisionIdFits())
        ReportMisfit("revision of a snapshot");
    return snapshot->getRevisionId();
}

std::shared_ptr<model::PaginatedSpaceResponse>
KVXExchangesDownloader::GetExchangesPage(const utility::string_t& cursor) const
{
    std::shared_ptr<model::PaginatedSpaceResponse> page;
    try {
        Logger().AddRetryCount(RetryOnFault([&] {
            const api::ExchangesApi service(CreateApiClient());
            page = service.getExchanges(/*limit=*/{}, cursor, /*sort=*/{}, UrlFilters()).get();
        }));
    } catch (const api::ApiException& failure) {
        throw ReportHttpFailure(failure, EventType::kError);
    }
    return page;
}

} // namespace QEL
