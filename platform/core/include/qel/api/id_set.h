#pragma once

#include <qel/api/export.h>
#include <qel/api/text.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace QEL {

/// Items in the order in which they were added.
template <typename Item>
class QEL_API OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Item> items) : m_items(items) {}

    void AddWithoutUniquenessCheck(Item item) { m_items.push_back(std::move(item)); }

    size_t Size() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    /// Throws `std::out_of_range` beyond the end.
    const Item& At(size_t index) const { return m_items.at(index); }

    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<Item> m_items;
};

/// Object ids in the order in which they were added. Searching stays fast however many there are.
class QEL_API IdSet : private OrderedSet<UTF8String> {
public:
    IdSet() = default;
    IdSet(std::initializer_list<UTF8String> ids);

    /// Appends the id, also when the set holds it already.
    void AddWithoutUniquenessCheck(UTF8String id);
    /// Appends the id unless the set holds it already.
    void AddWithUniquenessCheck(UTF8String id);
    /// Whether the set holds the id.
    bool Find(const UTF8String& id) const;

    using OrderedSet::At;
    using OrderedSet::IsEmpty;
    using OrderedSet::Size;

    bool operator==(const IdSet& other) const { return OrderedSet::operator==(other); }

private:
    std::multimap<size_t, size_t> m_positionsByHash; ///< Empty while the set is small enough to scan.
};

using IdSetSet = OrderedSet<IdSet>;
/// The integers of one persistent id.
using PersistentIdSet = OrderedSet<int>;
using PersistentIdSetSet = OrderedSet<PersistentIdSet>;

namespace ObjectIdUtil {

/// One id for a list of segments. Different lists give different ids, and each is a valid file name.
QEL_API UTF8String ComposeSingleSegmentId(const IdSet& segments);

} // namespace ObjectIdUtil

} // namespace QEL
