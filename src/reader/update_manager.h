#pragma once

#include "download/closure_downloader.h"
#include "reader/indexing.h"
#include "reader/remote_manager.h"

namespace QEL {

/// Reads the assets that changed since a snapshot revision. It adds all that they reach, so that their
/// objects find the children and styles that did not change.
class KVXAssetsUpdateManagerRemote final : public KVXAssetsManagerRemote {
public:
    KVXAssetsUpdateManagerRemote(const std::wstring& exchangeUrl, const std::wstring& revision,
                                 const ReaderContext& context, KVXExchangeDataLogger& logger);

    const std::vector<std::wstring>& ChangedAssetIds() const { return m_changedIds; }
    const std::vector<std::wstring>& RemovedAssetIds() const { return m_removedIds; }

    /// Whether a removed asset came without components, and is of a type that becomes an object.
    bool WasObjectByItsType(const std::wstring& removedId) const;

private:
    void DownloadExchanges() override;
    void DownloadContent(const PageRequest& request) override;
    bool NeedsBinary(const model::AssetResponse& asset) const override;
    /// An update holds only a part of the assets, so only an id that no asset can have is invalid. No kept
    /// asset has it, so the remote manager's check reports it.
    bool IsValidAsset(const std::wstring& assetId) const override
    {
        return !HoldsNul(assetId) || KVXAssetsManagerRemote::IsValidAsset(assetId);
    }

    KVXAssetsClosureDownloader m_closureDownloader;
    std::vector<std::wstring> m_changedIds;
    std::vector<std::wstring> m_removedIds;
    std::vector<std::pair<PageRequest, Closure>> m_closures;
};

} // namespace QEL
