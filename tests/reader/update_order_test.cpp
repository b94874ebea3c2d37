/*
 * Checks the order in which AppendChildrenFirst lists ids and that it returns false for a
 * containment cycle. A table covers small models, and a long chain covers depth.
 */
#include "reader/update_order.h"
#include "support/framework.h"

#include <gmock/gmock.h>

namespace QEL {
namespace {

TEST(UpdateOrder, ListsChildrenFirstInAscendingRounds)
{
    const struct {
        const char* name;
        Containment containment;
        std::vector<UTF8String> order;
        bool hasCycle = false;
    } cases[] = {
        {"nothing", {}, {}},
        {"unrelated", {{{"Z", {"other"}}, {"Y", {}}}, {{"b", "part"}, {"a", "part"}}}, {"Y", "Z", "a", "b"}},
        {"an instance follows its assembly in the same round",
         {{{"A", {"z"}}, {"B", {}}}, {{"a", "A"}, {"b", "B"}, {"z", "part"}}},
         {"B", "b", "z", "A", "a"}},
        {"the deepest child decides",
         {{{"A", {"b", "x"}}, {"B", {"x"}}, {"C", {"x"}}}, {{"b", "B"}, {"x", "part"}}},
         {"x", "B", "C", "b", "A"}},
        {"a cycle holds up what contains it",
         {{{"A", {"z"}}, {"B", {"x"}}, {"Z", {"z"}}}, {{"a", "A"}, {"x", "part"}, {"z", "Z"}}},
         {"x", "B", "A", "Z", "a", "z"},
         true},
    };
    // In the case of the deepest child, x comes in round one, B, C and then b in round two, and A
    // only in round three, since it waits for b although x is long done. Within a round,
    // assemblies go before instances. Members of a cycle, and what waits for them, are still
    // listed at the end.
    for (const auto& [name, containment, order, hasCycle] : cases) {
        std::vector<UTF8String> ids;
        EXPECT_EQ(AppendChildrenFirst(containment, ids), !hasCycle) << name;
        EXPECT_EQ(ids, order) << name;
    }
}

// One round for each level: looking at all that is pending in each would take hours.
TEST(UpdateOrder, CopesWithAVeryDeepModel)
{
    constexpr int kDepth = 50'000;
    const auto id = [](char kind, int level) { return UTF8String((kind + std::to_string(level)).c_str()); };
    Containment chain;
    std::vector<UTF8String> bottomUp;
    for (int level = 0; level < kDepth; ++level) {
        // Level 0 refers to A-1, which is no assembly of this model, so i0 waits for nothing and
        // starts the chain.
        chain.instances[id('i', level)] = id('A', level - 1);
        chain.assemblies[id('A', level)] = {id('i', level)};
        bottomUp.insert(bottomUp.end(), {id('i', level), id('A', level)});
    }
    std::vector<UTF8String> ids;
    EXPECT_TRUE(AppendChildrenFirst(chain, ids));
    EXPECT_EQ(ids, bottomUp);
}

} // namespace
} // namespace QEL
