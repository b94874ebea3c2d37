#pragma once

#include "objects/asset_info.h"
#include "objects/id_index.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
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

struct OutgoingRelationship;

/// All that is known under one id.
struct AssetRecord {
    std::wstring_view Id;
    /// Nothing for an id that only relationships name.
    std::optional<AssetInfo> Info;
    /// One for each target, in ascending order of their ids.
    std::vector<OutgoingRelationship> Outgoing;
    /// Whether a relationship marks it as a type. Such a design gets no object.
    bool IsTypeAsset = false;

    /// Whether it is an asset of that `Schemas::Asset` type.
    bool Is(const std::wstring& type) const { return Info && Info->Type == type; }
    /// Whether it has a relationship to an instance.
    bool IsAssembly() const;
};

struct OutgoingRelationship {
    const AssetRecord* Target;
    RelationshipInfo Info;
};

using RecordIndex = IdIndex<AssetRecord, &AssetRecord::Id>;

/// One exchange as a graph. Looking up an id is what large models spend their time on, so a relationship
/// points at its target's record, and records never move.
class AssetStore {
public:
    AssetStore() = default;
    AssetStore(AssetStore&& other) noexcept { *this = std::move(other); }
    /// The other store is left empty.
    AssetStore& operator=(AssetStore&& other) noexcept;

    std::wstring RootAssetId;

    /// An empty record for an unknown id.
    const AssetRecord& Find(std::wstring_view id) const;
    size_t RelationshipCount() const;

    void Reserve(size_t assets) { m_index.Reserve(assets); }
    /// The record of the id, made if there is none.
    AssetRecord& Enter(std::wstring id);
    /// As `Enter`, for an id that lives as long as the store, such as a kept asset's: a record made for it
    /// views it rather than holding a copy.
    AssetRecord& EnterLasting(std::wstring_view id);
    /// Null unless the id has been entered.
    AssetRecord* FindEntered(std::wstring_view id);
    void Relate(AssetRecord& from, AssetRecord& to, const RelationshipInfo& info);
    /// To be called after the last `Relate`. Of several between the same two assets the first stays.
    void SortRelationships();

private:
    struct Entry {
        std::wstring id; ///< Empty when the record views a lasting one.
        AssetRecord record;
    };

    Entry& NewEntry();
    /// Indexes the new entry's record under an id that is not entered yet; `hash` is its `Hash`.
    AssetRecord& Add(Entry& entry, std::wstring_view id, size_t hash);

    /// A record is large: one allocation for many of them makes entering and freeing a model cheaper.
    static constexpr size_t kEntriesPerBlock = 64;

    /// The entries in the order in which they were entered. A block never grows beyond the room that it was
    /// given, so its entries never move, not even with the store.
    std::vector<std::vector<Entry>> m_blocks;
    RecordIndex m_index;
    /// The records that `FindEntered` found last, the latest first.
    std::array<AssetRecord*, 2> m_recent{};
    std::vector<AssetRecord*> m_unsorted; ///< Those with more than one relationship.
};

} // namespace QEL
