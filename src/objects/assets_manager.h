#pragma once

#include "foundation/reporting.h"
#include "objects/asset_store.h"

#include <qel/api/blob.h>
#include <qel/api/date_time.h>
#include <qel/api/text.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QEL {

using ByteView = std::span<const unsigned char>;

/// The bytes from `start` to `end`, both included; empty when that range does not fit.
ByteView SubBlob(ByteView blob, uint32_t start, uint32_t end);

/// The one source from which objects read an exchange, wherever it came from.
///
/// The store does not change after a successful `Load`, and what the queries point or refer to lives as
/// long as the manager.
class KVXIAssetsManager {
public:
    using Statistics = std::vector<std::pair<UTF16String, uint64_t>>;

    KVXIAssetsManager() = default;
    KVXIAssetsManager(const KVXIAssetsManager&) = delete;
    KVXIAssetsManager& operator=(const KVXIAssetsManager&) = delete;
    virtual ~KVXIAssetsManager() = default;

    /// Fills the store unless that has been done. After a failure the next call starts from empty.
    bool Load();

    /// The display name of the exchange.
    virtual UTF16String Name() const = 0;
    /// The ids of all assets, in the order in which their objects are made. They view the manager's own,
    /// which the next `Load` may free.
    virtual std::vector<std::wstring_view> AssetIds() const = 0;
    virtual const ComponentsChangeSet* AssetComponents(std::wstring_view assetId) const = 0;
    /// A whole pack by its `ComposeBinaryKey`.
    virtual std::shared_ptr<const Blob> BlobByKey(const std::wstring& key) const = 0;
    /// Named counters of the load.
    virtual Statistics StatisticsData() const = 0;

    /// The referenced bytes. When they cannot be had, that is reported and the result is empty.
    ByteView BinaryData(const BinaryReferenceInfo& reference);

    const AssetStore& Store() const { return m_store; }
    /// An empty record for an unknown id.
    const AssetRecord& Find(std::wstring_view assetId) const { return m_store.Find(assetId); }
    /// Null for an unknown id.
    const AssetInfo* FindAssetInfo(const std::wstring& assetId) const;
    const auto& OutgoingRelationships(const std::wstring& assetId) const { return Find(assetId).Outgoing; }
    bool IsAssembly(const std::wstring& assetId) const { return Find(assetId).IsAssembly(); }
    bool IsTypeAsset(const std::wstring& assetId) const { return Find(assetId).IsTypeAsset; }
    /// Throws `GeneralException` when there is none.
    const std::wstring& RootAssetId() const;

    void SetEventManager(const EventManager* eventManager) { m_eventManager = eventManager; }
    void ReportEvent(const UTF8String& message, EventType type) const;
    /// Tells of a value of the wrong JSON type at that place of an asset, as a warning.
    void ReportMisfit(std::string_view place, std::wstring_view assetId) const;
    void ReportMisfits(const Misfits& places, std::wstring_view assetId) const;
    /// The same for a place that belongs to no asset, such as a section of a request.
    void ReportMisfit(std::string_view place) const;

protected:
    /// Fills the empty store, forgetting what an earlier call gathered. False when there is nothing to
    /// fill it from, which it has reported. The store may view what the manager keeps until the next call.
    virtual bool Fill(AssetStore& store) = 0;

    /// The bytes of a pack, valid as long as the manager. A missing pack has been reported, once.
    virtual std::optional<ByteView> FindPack(const std::wstring& key) = 0;

private:
    bool m_loaded = false;
    const EventManager* m_eventManager = nullptr;
    AssetStore m_store;
};

/// What only the service knows of an exchange. A manager that reads from it also implements this.
class IExchangeVersion {
public:
    virtual const std::wstring& ExchangeFileVersionUrn() const = 0;
    virtual const std::wstring& SnapshotRevisionId() const = 0;
    virtual std::optional<Time> LastModifiedTime() const = 0;

protected:
    ~IExchangeVersion() = default;
};

} // namespace QEL
