#include "download/binaries_downloader.h"

#include "download/retry.h"
#include "foundation/client_string.h"
#include "os/run_jobs.h"

#include <quendal/kvx/client/api/exchanges_api.h>

#include <cpprest/http_client.h>

namespace QEL {
namespace {

constexpr size_t kBinariesAtOnce = 16;

std::shared_ptr<model::BinaryDownloadBatchRequest> BatchOf(const BinaryItem& item)
{
    const auto binary = std::make_shared<model::BinaryDownloadRequestItem>();
    binary->setId(ToClientString(item.id));
    binary->setRevisionId(ToClientString(item.revisionId));
    auto batch = std::make_shared<model::BinaryDownloadBatchRequest>();
    batch->setBinaries({binary});
    return batch;
}

utility::string_t FailureText(const BinaryItem& item, const utility::string_t& reason)
{
    return "error downloading binary " + ToClientString(item.id) + ": " + reason;
}

// Whoever knows a signed URL can read the pack, so no message may hold it.
web::http::http_response GetSignedUrl(const BinaryItem& item, const utility::string_t& url)
{
    try {
        return web::http::client::http_client(url).request(web::http::methods::GET).get();
    } catch (const web::uri_exception&) {
        throw web::uri_exception(FailureText(item, "invalid download URL"));
    }
}

Pack FetchSignedUrl(const BinaryItem& item, const utility::string_t& url)
{
    using web::http::status_codes;
    // The request names no stream for the body: after a redirect that would hold the body of the redirect.
    const web::http::http_response response = GetSignedUrl(item, url);
    if (response.status_code() < status_codes::OK || response.status_code() >= status_codes::MultipleChoices)
        throw api::ApiException(response.status_code(), FailureText(item, response.reason_phrase()));

    return response.extract_vector().get();
}

} // namespace

PacksByKey KVXBinariesDownloader::Download(const BinaryItemsByKey& items) const
{
    PacksByKey packs;
    std::vector<std::pair<const BinaryItem*, Pack*>> jobs;
    for (const auto& [key, item] : items)
        jobs.emplace_back(&item, &packs[key]);

    os::RunJobs(jobs.size(), kBinariesAtOnce, [&](size_t i) {
        const auto [item, pack] = jobs[i];
        *pack = DownloadBinary(*item);
    });
    std::erase_if(packs, [](const auto& entry) { return entry.second.empty(); });
    return packs;
}

Pack KVXBinariesDownloader::DownloadBinary(const BinaryItem& item) const
{
    Pack pack;
    try {
        // A signed URL can expire between attempts, so each attempt asks for a new one.
        Logger().AddRetryCount(RetryOnFault([&] { pack = FetchBinary(item); }));
    } catch (const api::ApiException& failure) {
        ReportHttpFailure(failure, EventType::kRequestFailure);
    }
    return pack;
}

Pack KVXBinariesDownloader::FetchBinary(const BinaryItem& item) const
{
    const auto& [collectionId, exchangeId] = item.exchange;
    const api::ExchangesApi service(CreateApiClient());
    const auto answer = service.getBinaryAssetDownloadInfo(collectionId, exchangeId, BatchOf(item)).get();
    const auto& binaries = answer->getBinaries();
    if (binaries.empty() || binaries.front()->getDownloadUrl().empty())
        return {};
    return FetchSignedUrl(item, binaries.front()->getDownloadUrl());
}

} // namespace QEL
