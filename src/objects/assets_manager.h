#pragma once

#include "foundation/reporting.h"
#include "objects/asset_info.h"

#include <qel/api/blob.h>
#include <qel/api/date_time.h>
#include <qel/api/text.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace QEL {

/// The marking component that a relationship carries.
enum class RelationshipKind { kSubAsset = 0, kType = 1, kModelStructure = 2, kNoComponents = 3 };

struct RelationshipInfo {
    std::wstring_view Type; ///< One of the `Schemas::Relationship` names.
    RelationshipKind Kind = RelationshipKind::kNoComponents;
    bool Value = false; ///< What the marking component says.
};

/// The relationships of one asset, by the id of their target.
using Relationships = std::map<std::wstring, RelationshipInfo>;

/// One exchange, indexed by asset id.
struct AssetStore {
    std::wstring RootAssetId;
    std::unordered_map<std::wstring, AssetInfo> Assets;
    std::unordered_map<std::wstring, Relationships> Outgoing;
    std::unordered_set<std::wstring> RenderStyleAssetIds;
    /// The targets of relationships that are marked as types. Such designs get no object.
    std::unordered_set<std::wstring> TypeAssetIds;
};

using ByteView = std::span<const unsigned char>;

/// The bytes from `start` to `end`, both included; empty when that range does not fit.
ByteView SubBlob(ByteView blob, uint32_t start, uint32_t end);

/// The one source from which objects read an exchange, wherever it came from.
///
/// The store does not change after a successful `Load`, and what the queries point or refer to lives as
/// long as the manager. An unknown id gives an empty answer.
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
    /// The ids of all assets, in the order in which their objects are made.
    virtual std::vector<std::wstring> AssetIds() const = 0;
    virtual const ComponentsChangeSet* AssetComponents(const std::wstring& assetId) const = 0;
    /// A whole pack by its `ComposeBinaryKey`.
    virtual std::shared_ptr<const Blob> BlobByKey(const std::wstring& key) const = 0;
    /// Named counters of the load.
    virtual Statistics StatisticsData() const = 0;

    /// The referenced bytes. When they cannot be had, that is reported and the result is empty.
    ByteView BinaryData(const BinaryReferenceInfo& reference);

    const AssetStore& Store() const { return m_store; }
    const AssetInfo* FindAssetInfo(const std::wstring& assetId) const;
    const Relationships& OutgoingRelationships(const std::wstring& assetId) const;
    /// Whether the store knows the asset as one of that `Schemas::Asset` type.
    bool HasType(const std::wstring& assetId, const std::wstring& type) const;
    /// Whether the asset has a relationship to an instance.
    bool IsAssembly(const std::wstring& assetId) const;
    bool IsTypeAsset(const std::wstring& assetId) const { return m_store.TypeAssetIds.contains(assetId); }
    /// Throws `GeneralException` when there is none.
    const std::wstring& RootAssetId() const;
    bool HasRootAssetId() const { return !m_store.RootAssetId.empty(); }

    void SetEventManager(const EventManager* eventManager) { m_eventManager = eventManager; }
    void ReportEvent(const UTF8String& message, EventType type) const;

protected:
    /// Fills the empty store, forgetting what an earlier call gathered. False when there is nothing to
    /// fill it from, which it has reported.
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
