#pragma once

#include "objects/assets_manager.h"
#include "reader/kept_assets.h"
#include "reader/local_payload.h"

#include <map>

namespace QEL {

/// Reads an exchange from a local payload. A pack is read when its first byte is needed, and then kept.
class KVXAssetsManagerLocal final : public KVXIAssetsManager {
public:
    explicit KVXAssetsManagerLocal(const UTF16String& path) : m_path(path) {}

    UTF16String Name() const override;
    std::vector<std::wstring_view> AssetIds() const override { return m_assets.Ids(); }
    const ComponentsChangeSet* AssetComponents(std::wstring_view assetId) const override;
    /// Reads the file anew. A missing pack is reported and gives an empty blob.
    std::shared_ptr<const Blob> BlobByKey(const std::wstring& key) const override;
    Statistics StatisticsData() const override { return {}; }

private:
    using AssetRequest = quendal::kvx::client::model::SyncCreateAssetRequest;

    bool Fill(AssetStore& store) override;
    std::optional<ByteView> FindPack(const std::wstring& key) override;

    /// Keeps the assets before `firstNull`, and then throws if there is a null one.
    void KeepAssets(const FulfillmentSyncRequest& request, std::optional<size_t> firstNull);
    void IndexAssets(AssetStore& store) const;
    /// Indexes one element of `LocalRequest::relationships`.
    void Index(AssetStore& store, web::json::value json) const;
    std::optional<std::string> ReadPackOrReport(const std::wstring& key) const;
    std::filesystem::path Path() const;

    UTF16String m_path;
    KeptAssets<AssetRequest> m_assets;
    std::map<std::wstring, std::optional<std::string>> m_packs;
};

} // namespace QEL
