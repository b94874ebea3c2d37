#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace QEL {

struct AssetRecord;

/// The records of a store by their ids, which they hold themselves.
///
/// Open addressing over a power of two of slots, each a hash and a record: a lookup nearly always visits
/// one slot, and no record but the one that it finds. A map of nodes visits three places or more, and on a
/// large model each of them misses the cache.
class RecordIndex {
public:
    static size_t Hash(std::wstring_view id);

    /// Makes room for that many records in all.
    void Reserve(size_t records);
    /// Null for an unknown id; `hash` is its `Hash`.
    AssetRecord* Find(std::wstring_view id, size_t hash) const;
    /// The record's id must be unknown; `hash` is its `Hash`.
    void Add(AssetRecord& record, size_t hash);

private:
    struct Slot {
        size_t hash = 0;
        AssetRecord* record = nullptr; ///< Null for an empty slot.
    };

    void Rehash(size_t slots);

    std::vector<Slot> m_slots;
    size_t m_records = 0;
};

} // namespace QEL
