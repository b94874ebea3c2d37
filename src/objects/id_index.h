#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace QEL {

/// Records by their ids, which they hold themselves in the member `Id`. It owns none of them.
///
/// Open addressing over a power of two of slots, each a hash and a record: a lookup nearly always visits
/// one slot, and no record but the one that it finds. A map of nodes visits three places or more, and on a
/// large model each of them misses the cache. Being one block, it is also freed at once.
template <typename Record, auto Id>
class IdIndex {
public:
    static size_t Hash(std::wstring_view id) { return std::hash<std::wstring_view>()(id); }

    /// Makes room for that many records in all.
    void Reserve(size_t records)
    {
        if (records * kSlotsPerRecord > m_slots.size())
            Rehash(std::bit_ceil(std::max(records * kSlotsPerRecord, kFewestSlots)));
    }

    /// Null for an unknown id; `hash` is its `Hash`.
    Record* Find(std::wstring_view id, size_t hash) const
    {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = m_slots[at];
            if (!slot.record || (slot.hash == hash && std::wstring_view(slot.record->*Id) == id))
                return slot.record;
        }
    }

    /// The record's id must be unknown; `hash` is its `Hash`.
    void Add(Record& record, size_t hash)
    {
        Reserve(m_records + 1);
        const size_t mask = m_slots.size() - 1;
        size_t at = hash & mask;
        while (m_slots[at].record)
            at = (at + 1) & mask;
        m_slots[at] = {hash, &record};
        ++m_records;
    }

private:
    // At most half of the slots are taken, which keeps the runs of taken slots short.
    static constexpr size_t kSlotsPerRecord = 2;
    static constexpr size_t kFewestSlots = 16;

    struct Slot {
        size_t hash = 0;
        Record* record = nullptr; ///< Null for an empty slot.
    };

    void Rehash(size_t slots)
    {
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slots));
        m_records = 0;
        for (const Slot& slot : old) {
            if (slot.record)
                Add(*slot.record, slot.hash);
        }
    }

    std::vector<Slot> m_slots;
    size_t m_records = 0;
};

} // namespace QEL
