/*
 * Keeps pointers to records in a table of slots, probed one after another from the slot that the
 * hash picks. Adding makes room first, so a search always meets an empty slot and ends. The
 * records are not copied, so each must stay at its address while it is indexed.
 */
#include "objects/record_index.h"

#include "objects/asset_store.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace QEL {
namespace {

// At most half of the slots are taken, which keeps the runs of taken slots short.
constexpr size_t kSlotsPerRecord = 2;
constexpr size_t kFewestSlots = 16;

} // namespace

size_t RecordIndex::Hash(std::wstring_view id)
{
    return std::hash<std::wstring_view>()(id);
}

void RecordIndex::Reserve(size_t records)
{
    // A ninth record needs 18 slots, more than the first 16, so the table grows to 32. The power
    // of two lets a mask replace the remainder.
    if (records * kSlotsPerRecord > m_slots.size())
        Rehash(std::bit_ceil(std::max(records * kSlotsPerRecord, kFewestSlots)));
}

AssetRecord* RecordIndex::Find(std::wstring_view id, size_t hash) const
{
    if (m_slots.empty())
        return nullptr;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (!slot.record || (slot.hash == hash && slot.record->Id == id))
            return slot.record;
    }
}

void RecordIndex::Add(AssetRecord& record, size_t hash)
{
    Reserve(m_records + 1);
    const size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    while (m_slots[at].record)
        at = (at + 1) & mask;
    m_slots[at] = {hash, &record};
    ++m_records;
}

void RecordIndex::Rehash(size_t slots)
{
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slots));
    // Add counts the records anew, and its Reserve finds the new table large enough, so it does
    // not come back here.
    m_records = 0;
    for (const Slot& slot : old) {
        if (slot.record)
            Add(*slot.record, slot.hash);
    }
}

} // namespace QEL
