#pragma once

#include "download/assets_downloader.h"
#include "download/binaries_downloader.h"
#include "download/exchanges_downloader.h"
#include "objects/assets_manager.h"
#include "reader/kept_assets.h"

#include <unordered_set>

namespace QEL {

/// Reads from the service all exchanges behind one URL, with their packs, into one store.
class KVXAssetsManagerRemote : public KVXIAssetsManager, public IExchangeVersion {
public:
    /// The context and the logger must outlive the manager. Throws for an invalid URL.
    KVXAssetsManagerRemote(const std::wstring& exchangeUrl, const ReaderContext& context,
                           KVXExchangeDataLogger& logger);

    UTF16String Name() const override { return m_gathered.name; }
    std::vector<std::wstring_view> AssetIds() const override { return m_gathered.assets.Ids(); }
    const ComponentsChangeSet* AssetComponents(std::wstring_view assetId) const override;
    /// A copy of the pack; null for one that was not downloaded.
    std::shared_ptr<const Blob> BlobByKey(const std::wstring& key) const override;
    Statistics StatisticsData() const override;

    const std::wstring& ExchangeFileVersionUrn() const override { return m_gathered.fileVersionUrn; }
    const std::wstring& SnapshotRevisionId() const override { return m_gathered.snapshotRevisionId; }
    std::optional<Time> LastModifiedTime() const override { return m_gathered.lastModified; }

protected:
    /// Narrows the assets and relationships that are asked for.
    void SetFilter(const std::wstring& filter);

    /// Gathers everything but the packs.
    virtual void DownloadExchanges();
    /// Gathers the assets and relationships of one exchange.
    virtual void DownloadContent(const PageRequest& request);
    /// Whether the pack that an asset refers to is to be downloaded.
    virtual bool NeedsBinary(const model::AssetResponse& /*asset*/) const { return true; }
    /// Whether a relationship may start or end at the asset. If not, that has been reported.
    virtual bool IsValidAsset(const std::wstring& assetId) const;

    void KeepAssets(const PageRequest& request, const model::ModelList<model::AssetResponse>& assets);
    void KeepRelationships(model::ModelList<model::RelationshipResponse>&& relationships);
    const KeptAssets<model::AssetResponse>& Assets() const { return m_gathered.assets; }

private:
    /// All that one load finds out.
    struct Gathered {
        UTF16String name;
        std::wstring fileVersionUrn;
        std::wstring snapshotRevisionId;
        std::optional<Time> lastModified;
        std::wstring rootAssetId;
        KeptAssets<model::AssetResponse> assets;
        model::ModelList<model::RelationshipResponse> relationships;
        BinaryItemsByKey binaries;
        PacksByKey packs;
        DownloadStatistics statistics;
    };

    bool Fill(AssetStore& store) override;
    std::optional<ByteView> FindPack(const std::wstring& key) override;

    void Describe(const model::SpaceResponse& exchange);
    void DownloadAssets(const PageRequest& request);
    void DownloadRelationships(const PageRequest& request);
    void DownloadBinaries();
    void CollectBinary(const PageRequest& request, const model::AssetResponse& asset);
    void IndexAssets(AssetStore& store) const;
    void Index(AssetStore& store, const model::RelationshipResponse& relationship) const;

    KVXExchangeDataLogger& m_logger;
    KVXExchangesDownloader m_exchangesDownloader;
    KVXAssetsDownloader m_assetsDownloader;
    KVXRelationshipsDownloader m_relationshipsDownloader;
    KVXBinariesDownloader m_binariesDownloader;
    Gathered m_gathered;
    std::unordered_set<std::wstring> m_reportedPacks;
};

} // namespace QEL
