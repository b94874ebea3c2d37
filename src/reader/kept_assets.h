#pragma once

#include "objects/id_index.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QEL {

/// The models of an exchange's assets, by id. Of several with one id the first stays.
///
/// They are walked in the order in which they were kept. That makes the order of objects and events the
/// same on every system, and on a large model it is also the order in which they lie in memory.
template <typename Model>
class KeptAssets {
public:
    struct Entry {
        std::wstring id;
        std::shared_ptr<const Model> asset;
    };

    KeptAssets() = default;
    // Never copied: the copy's index would point at the entries of the original.
    KeptAssets(KeptAssets&&) noexcept = default;
    KeptAssets& operator=(KeptAssets&&) noexcept = default;

    /// Makes room for that many more, so that keeping them does not rehash.
    void Reserve(size_t more) { m_index.Reserve(m_entries.size() + more); }

    void Keep(std::wstring id, std::shared_ptr<const Model> asset)
    {
        const size_t hash = Index::Hash(id);
        if (m_index.Find(id, hash))
            return;
        m_index.Add(m_entries.emplace_back(Entry{std::move(id), std::move(asset)}), hash);
    }

    /// Null for an unknown id.
    const Model* Find(std::wstring_view id) const
    {
        const Entry* entry = m_index.Find(id, Index::Hash(id));
        return entry ? entry->asset.get() : nullptr;
    }

    /// They view the entries' ids.
    std::vector<std::wstring_view> Ids() const
    {
        std::vector<std::wstring_view> ids;
        ids.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            ids.emplace_back(entry.id);
        return ids;
    }

    const std::deque<Entry>& Entries() const { return m_entries; }

private:
    using Index = IdIndex<const Entry, &Entry::id>;

    std::deque<Entry> m_entries; ///< Moving them leaves them where they are.
    Index m_index;
};

} // namespace QEL
