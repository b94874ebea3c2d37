#pragma once

#include "download/downloader_base.h"
#include "download/paging.h"

namespace QEL {

template <typename Page>
struct AssetsResult {
    /// In the order of the sync URLs, whichever run ended first.
    model::ModelList<Page> pages;
    size_t syncUrlCount = 0;
};

/// Downloads all assets or all relationships of an exchange. The service lists sync URLs, each the start of
/// a run of pages, and the runs are followed side by side.
template <typename Page>
class KVXAssetsDownloaderBase : public KVXDownloaderBase {
public:
    using KVXDownloaderBase::KVXDownloaderBase;

    /// Narrows every later download with a filter expression of the service.
    void SetFilter(utility::string_t filter) { m_filter = std::move(filter); }

    /// A page of sync URLs that fails for good is reported, and the runs listed before it are still read. A
    /// run that cannot be read to its end throws `GeneralException`.
    AssetsResult<Page> Download(const PageRequest& request) const;

protected:
    template <typename Response>
    using Answer = pplx::task<std::shared_ptr<Response>>;

    ~KVXAssetsDownloaderBase() = default;

    const boost::optional<utility::string_t>& Filter() const { return m_filter; }

private:
    virtual Answer<model::PaginatedSyncUrlResponse> SyncUrlsPage(const PageRequest& request,
                                                                 const Cursor& cursor) const = 0;
    virtual Answer<Page> SyncPage(const PageRequest& request, const Cursor& cursor) const = 0;
    virtual void Log(const Page& page) const = 0;

    /// The cursor at which each run starts.
    std::vector<Cursor> SyncUrls(const PageRequest& request) const;
    model::ModelList<Page> SyncedPages(const PageRequest& request, const Cursor& first) const;

    boost::optional<utility::string_t> m_filter;
};

class KVXAssetsDownloader final : public KVXAssetsDownloaderBase<model::PaginatedAssetResponse> {
public:
    using KVXAssetsDownloaderBase::KVXAssetsDownloaderBase;

private:
    Answer<model::PaginatedSyncUrlResponse> SyncUrlsPage(const PageRequest& request,
                                                         const Cursor& cursor) const override;
    Answer<model::PaginatedAssetResponse> SyncPage(const PageRequest& request,
                                                   const Cursor& cursor) const override;
    void Log(const model::PaginatedAssetResponse& page) const override { Logger().LogSyncedAssets(page); }
};

class KVXRelationshipsDownloader final
    : public KVXAssetsDownloaderBase<model::PaginatedRelationshipResponse> {
public:
    using KVXAssetsDownloaderBase::KVXAssetsDownloaderBase;

private:
    Answer<model::PaginatedSyncUrlResponse> SyncUrlsPage(const PageRequest& request,
                                                         const Cursor& cursor) const override;
    Answer<model::PaginatedRelationshipResponse> SyncPage(const PageRequest& request,
                                                          const Cursor& cursor) const override;
    void Log(const model::PaginatedRelationshipResponse& page) const override
    {
        Logger().LogSyncedRelationships(page);
    }
};

} // namespace QEL
