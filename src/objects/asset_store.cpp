#include "objects/asset_store.h"

#include <qel/kvx/schemas.h>

#include <algorithm>
#include <utility>

namespace QEL {
namespace {

const AssetRecord kUnknown;

} // namespace

bool AssetRecord::IsAssembly() const
{
    return std::ranges::any_of(Outgoing, [](const OutgoingRelationship& relationship) {
        return relationship.Target->Is(KVXUtil::Schemas::Asset::Instance);
    });
}

const AssetRecord& AssetStore::Find(const std::wstring& id) const
{
    const auto found = m_records.find(id);
    return found == m_records.end() ? kUnknown : found->second;
}

size_t AssetStore::RelationshipCount() const
{
    size_t count = 0;
    for (const auto& [id, record] : m_records)
        count += record.Outgoing.size();
    return count;
}

AssetRecord& AssetStore::Enter(std::wstring id)
{
    auto& [key, record] = *m_records.try_emplace(std::move(id)).first;
    record.Id = key;
    return record;
}

AssetRecord* AssetStore::FindEntered(const std::wstring& id)
{
    const auto found = m_records.find(id);
    return found == m_records.end() ? nullptr : &found->second;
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
        std::ranges::stable_sort(outgoing, {},
                                 [](const OutgoingRelationship& each) { return each.Target->Id; });
        const auto sameTarget = [](const auto& left, const auto& right) {
            return left.Target == right.Target;
        };
        outgoing.erase(std::unique(outgoing.begin(), outgoing.end(), sameTarget), outgoing.end());
    }
}

} // namespace QEL
