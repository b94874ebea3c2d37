#include "objects/asset_store.h"

#include <qel/kvx/schemas.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace QEL {
namespace {

const AssetRecord kUnknown;

/// The first four code units of an id, packed so that ids whose packs differ are in the order of their packs;
/// nothing when one of them does not fit in 16 bits. An id that ends early is padded with zeros.
std::optional<uint64_t> LeadingUnits(std::wstring_view id)
{
    constexpr size_t kUnits = 4;
    constexpr int kBits = 16;
    uint64_t packed = 0;
    for (size_t at = 0; at < kUnits; ++at) {
        const wchar_t unit = at < id.size() ? id[at] : 0;
        if (unit < 0 || unit > std::numeric_limits<uint16_t>::max())
            return std::nullopt;
        packed = packed << kBits | static_cast<uint64_t>(unit);
    }
    return packed;
}

void SortByTarget(std::vector<OutgoingRelationship>& outgoing)
{
    const auto targetId = [](const OutgoingRelationship& each) { return each.Target->Id; };
    // Comparing packs, which lie beside the relationships, saves a visit to two targets and their ids
    // for nearly every comparison: those add up on an assembly of many thousands.
    std::vector<std::pair<uint64_t, OutgoingRelationship>> keyed;
    keyed.reserve(outgoing.size());
    for (const OutgoingRelationship& each : outgoing) {
        const auto leading = LeadingUnits(targetId(each));
        if (!leading) {
            std::ranges::stable_sort(outgoing, {}, targetId);
            return;
        }
        keyed.emplace_back(*leading, each);
    }
    std::ranges::stable_sort(keyed, [&](const auto& left, const auto& right) {
        return left.first != right.first ? left.first < right.first
                                         : targetId(left.second) < targetId(right.second);
    });
    std::ranges::transform(keyed, outgoing.begin(), [](const auto& each) { return each.second; });
}

} // namespace

bool AssetRecord::IsAssembly() const
{
    return std::ranges::any_of(Outgoing, [](const OutgoingRelationship& relationship) {
        return relationship.Target->Is(KVXUtil::Schemas::Asset::Instance);
    });
}

AssetStore& AssetStore::operator=(AssetStore&& other) noexcept
{
    RootAssetId = std::exchange(other.RootAssetId, {});
    m_blocks = std::exchange(other.m_blocks, {});
    m_index = std::exchange(other.m_index, {});
    // They point into the blocks that came along.
    m_recent = std::exchange(other.m_recent, {});
    m_unsorted = std::exchange(other.m_unsorted, {});
    return *this;
}

const AssetRecord& AssetStore::Find(std::wstring_view id) const
{
    const AssetRecord* found = m_index.Find(id, RecordIndex::Hash(id));
    return found ? *found : kUnknown;
}

size_t AssetStore::RelationshipCount() const
{
    size_t count = 0;
    for (const auto& block : m_blocks) {
        for (const Entry& entry : block)
            count += entry.record.Outgoing.size();
    }
    return count;
}

AssetRecord& AssetStore::Enter(std::wstring id)
{
    const size_t hash = RecordIndex::Hash(id);
    if (AssetRecord* found = m_index.Find(id, hash))
        return *found;
    Entry& entry = NewEntry();
    entry.id = std::move(id);
    return Add(entry, entry.id, hash);
}

AssetRecord& AssetStore::EnterLasting(std::wstring_view id)
{
    const size_t hash = RecordIndex::Hash(id);
    if (AssetRecord* found = m_index.Find(id, hash))
        return *found;
    return Add(NewEntry(), id, hash);
}

AssetRecord* AssetStore::FindEntered(std::wstring_view id)
{
    // A payload lists the relationships of an asset together, and many of them lead to one target: the
    // two records found last save most of the probes, each of which misses the cache on a large model.
    if (m_recent[0] && m_recent[0]->Id == id)
        return m_recent[0];
    if (m_recent[1] && m_recent[1]->Id == id)
        std::swap(m_recent[0], m_recent[1]);
    else if (AssetRecord* found = m_index.Find(id, RecordIndex::Hash(id)))
        m_recent[1] = std::exchange(m_recent[0], found);
    else
        return nullptr;
    return m_recent[0];
}

AssetStore::Entry& AssetStore::NewEntry()
{
    if (m_blocks.empty() || m_blocks.back().size() == kEntriesPerBlock)
        m_blocks.emplace_back().reserve(kEntriesPerBlock);
    return m_blocks.back().emplace_back();
}

AssetRecord& AssetStore::Add(Entry& entry, std::wstring_view id, size_t hash)
{
    entry.record.Id = id;
    m_index.Add(entry.record, hash);
    return entry.record;
}

void AssetStore::Relate(AssetRecord& from, AssetRecord& to, const RelationshipInfo& info)
{
    if (info.Kind == RelationshipKind::kType && info.Value)
        to.IsTypeAsset = true;
    if (from.Outgoing.size() == 1)
        m_unsorted.push_back(&from);
    from.Outgoing.push_back({&to, info});
}

void AssetStore::SortRelationships()
{
    for (AssetRecord* record : std::exchange(m_unsorted, {})) {
        auto& outgoing = record->Outgoing;
        SortByTarget(outgoing);
        const auto sameTarget = [](const auto& left, const auto& right) {
            return left.Target == right.Target;
        };
        outgoing.erase(std::unique(outgoing.begin(), outgoing.end(), sameTarget), outgoing.end());
    }
}

} // namespace QEL
