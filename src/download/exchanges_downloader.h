#pragma once

#include "download/downloader_base.h"

namespace QEL {

/// Finds the exchanges behind an exchange URL.
class KVXExchangesDownloader final : public KVXDownloaderBase {
public:
    using KVXDownloaderBase::KVXDownloaderBase;

    /// The exchanges of all pages, in order. A page that fails for good throws: a refusal by the service as
    /// an `HttpException`, which is also reported, and anything else as it came.
    model::ModelList<model::SpaceResponse> GetExchanges() const;

    /// Empty, after a report, if the request fails for good.
    utility::string_t SnapshotRevisionId(const PageRequest& request) const;

private:
    std::shared_ptr<model::PaginatedSpaceResponse> GetExchangesPage(const utility::string_t& cursor) const;
};

} // namespace QEL
