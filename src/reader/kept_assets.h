#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // Never copied: the copy's index would view the entries of the original.
    KeptAssets(KeptAssets&&) noexcept = default;
    KeptAssets& operator=(KeptAssets&&) noexcept = default;

    /// Makes room for that many more, so that keeping them does not rehash.
    void Reserve(size_t more) { m_byId.reserve(m_entries.size() + more); }

    void Keep(std::wstring id, std::shared_ptr<const Model> asset)
    {
        const Entry& entry = m_entries.emplace_back(Entry{std::move(id), std::move(asset)});
        if (!m_byId.try_emplace(entry.id, entry.asset.get()).second)
            m_entries.pop_back();
    }

    /// Null for an unknown id.
    const Model* Find(const std::wstring& id) const
    {
        const auto found = m_byId.find(id);
        return found == m_byId.end() ? nullptr : found->second;
    }

    std::vector<std::wstring> Ids() const
    {
        std::vector<std::wstring> ids;
        ids.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            ids.push_back(entry.id);
        return ids;
    }

    const std::deque<Entry>& Entries() const { return m_entries; }

private:
    std::deque<Entry> m_entries;
    std::unordered_map<std::wstring_view, const Model*> m_byId; ///< Its keys view the entries' ids.
};

} // namespace QEL
