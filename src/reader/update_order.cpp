/*
 * Orders ids by counting, for each one, the children that are not yet listed. Assemblies wait only
 * for instances and instances only for assemblies, so listing from one Pending lowers the counts
 * in the other. If assembly A holds instance i of assembly B, the first round lists B and i, the
 * second A.
 */
#include "reader/update_order.h"

#include <set>
#include <utility>

namespace QEL {
namespace {

/// The assemblies or the instances. Listing one tells just its parents, so a deep model with many rounds
/// costs no more than a flat one.
struct Pending {
    std::set<UTF8String> ready;
    std::map<UTF8String, size_t> awaitedChildren;
    std::multimap<UTF8String, UTF8String> parentsByChild;

    // A child named twice counts twice and is stored twice, so its one listing lowers the count by
    // two.
    void Await(const UTF8String& id, const UTF8String& child)
    {
        ++awaitedChildren[id];
        parentsByChild.emplace(child, id);
    }

    void ReadyUnlessWaiting(const UTF8String& id)
    {
        if (!awaitedChildren.contains(id))
            ready.insert(id);
    }

    void ChildListed(const UTF8String& child)
    {
        for (auto [entry, end] = parentsByChild.equal_range(child); entry != end; ++entry) {
            const auto parent = awaitedChildren.find(entry->second);
            if (--parent->second == 0)
                ready.insert(std::move(awaitedChildren.extract(parent).key()));
        }
    }

    void ListReady(std::vector<UTF8String>& ids, Pending& parents)
    {
        for (const UTF8String& id : std::exchange(ready, {})) {
            ids.push_back(id);
            parents.ChildListed(id);
        }
    }

    void ListWaiting(std::vector<UTF8String>& ids) const
    {
        for (const auto& [id, count] : awaitedChildren)
            ids.push_back(id);
    }
};

} // namespace

bool AppendChildrenFirst(const Containment& containment, std::vector<UTF8String>& ids)
{
    Pending assemblies;
    for (const auto& [id, children] : containment.assemblies) {
        for (const UTF8String& child : children) {
            // A child outside the update is never listed, so waiting for it would hold the parent
            // back for ever.
            if (containment.instances.contains(child))
                assemblies.Await(id, child);
        }
        assemblies.ReadyUnlessWaiting(id);
    }
    Pending instances;
    for (const auto& [id, child] : containment.instances) {
        if (containment.assemblies.contains(child))
            instances.Await(id, child);
        instances.ReadyUnlessWaiting(id);
    }

    // Only a listed instance makes an assembly ready, and no instance is left ready after a round,
    // so the assemblies alone decide on another one.
    do {
        assemblies.ListReady(ids, instances);
        instances.ListReady(ids, assemblies);
    } while (!assemblies.ready.empty());

    assemblies.ListWaiting(ids);
    instances.ListWaiting(ids);
    // An instance that still waits has an assembly that waits too, so checking the assemblies is
    // enough.
    return assemblies.awaitedChildren.empty();
}

} // namespace QEL
