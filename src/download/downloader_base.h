#pragma once

#include "download/exchange_data_logger.h"
#include "objects/reader_context.h"

#include <quendal/kvx/client/api/api_client.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace QEL {

/// The exchange whose pages are asked for.
struct PageRequest {
    utility::string_t collectionId;
    utility::string_t exchangeId;
};

/// What all downloaders share: the service, the credentials, and what becomes of a failure.
///
/// A download blocks, so it must not run on cpprestsdk's pool. It returns or throws only when all its jobs
/// have ended.
class KVXDownloaderBase {
public:
    /// The context and the logger must outlive the downloader. Throws for an invalid URL.
    KVXDownloaderBase(const std::wstring& exchangeUrl, const ReaderContext& context,
                      KVXExchangeDataLogger& logger);
    KVXDownloaderBase(const KVXDownloaderBase&) = delete;
    KVXDownloaderBase& operator=(const KVXDownloaderBase&) = delete;

protected:
    ~KVXDownloaderBase() = default;

    /// The "filters" parameter of the exchange URL.
    const utility::string_t& UrlFilters() const { return m_urlFilters; }
    KVXExchangeDataLogger& Logger() const { return m_logger; }

    /// A client for one attempt, with a token that is asked for anew. Throws a C string if the token is
    /// empty, and `GeneralException` if there is no token helper.
    std::shared_ptr<api::ApiClient> CreateApiClient() const;

    /// The answer to the request that `send` starts, which is retried. If it fails for good with a
    /// `std::exception`, that is counted and reported, and the answer is null.
    template <typename Send>
    auto RetryAndReport(const Send& send) const
    {
        decltype(send().get()) answer;
        RetryOrReport([&] { answer = send().get(); });
        return answer;
    }

    /// Counts and reports a request that failed for good, and returns what it reported.
    HttpException ReportHttpFailure(const api::ApiException& failure, EventType type) const;

    /// Tells of a value of the wrong JSON type in an answer, which counts as a missing one.
    void ReportMisfit(std::string_view place) const;
    /// The same for the pagination of a page, which then may end its list early.
    template <typename Page>
    void CheckPagination(const Page& page) const
    {
        const auto& pagination = page.getPagination();
        if (!page.paginationFits() ||
            (pagination && (!pagination->cursorFits() || !pagination->nextUrlFits())))
            ReportMisfit("pagination of a page");
    }

private:
    void RetryOrReport(const std::function<void()>& attempt) const;

    utility::string_t m_endPoint;
    utility::string_t m_urlFilters;
    const ReaderContext& m_context;
    KVXExchangeDataLogger& m_logger;
};

} // namespace QEL
