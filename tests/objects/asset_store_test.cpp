/*
 * Tests the store that maps ids to asset records and holds the relationships between them. A
 * record's address is its identity: callers keep references while they enter more ids, and
 * relationships point to their target records, so the tests compare addresses as well as ids.
 * Order and uniqueness of the relationships are checked after SortRelationships has run.
 */
#include "objects/asset_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QEL {
namespace {

using testing::ElementsAreArray;

std::vector<std::wstring> TargetIds(const AssetRecord& record)
{
    std::vector<std::wstring> ids;
    for (const OutgoingRelationship& relationship : record.Outgoing)
        ids.emplace_back(relationship.Target->Id);
    return ids;
}

TEST(AssetStore, AnEnteredIdKeepsItsRecordWhileTheStoreGrows)
{
    AssetStore store;
    AssetRecord& first = store.Enter(L"first");
    std::vector<const AssetRecord*> records;
    // A thousand more entries give the store cause to grow. A record that moved would leave first
    // and the stored pointers dangling.
    for (int i = 0; i < 1000; ++i)
        records.push_back(&store.Enter(std::to_wstring(i)));

    EXPECT_EQ(&store.Enter(L"first"), &first);
    EXPECT_EQ(store.FindEntered(L"first"), &first);
    EXPECT_EQ(first.Id, L"first");
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(&store.Find(std::to_wstring(i)), records[i]) << i;
    EXPECT_EQ(store.FindEntered(L"1000"), nullptr);
    EXPECT_EQ(store.FindEntered(L""), nullptr);
    // Find returns a reference, so for an unknown id it yields a record with an empty Id, where
    // FindEntered yields null.
    EXPECT_TRUE(store.Find(L"unknown").Id.empty());
}

TEST(AssetStore, EachLookupFindsTheRecordOfItsOwnId)
{
    const std::wstring lasting = L"lasting";
    AssetStore store;
    AssetRecord& a = store.Enter(L"a");
    AssetRecord& b = store.Enter(L"b");
    AssetRecord& viewing = store.EnterLasting(lasting);
    EXPECT_EQ(&store.EnterLasting(L"a"), &a);
    EXPECT_EQ(&store.Enter(lasting), &viewing);
    // EnterLasting keeps a view of the caller's characters and no copy, so that string must
    // outlive the store. Here lasting is declared first and therefore destroyed last.
    EXPECT_EQ(viewing.Id.data(), lasting.data());

    // As a payload's relationships ask: a source and a target in turn, either of them repeated.
    const AssetRecord* const none = nullptr;
    // Repeats and unknown ids are mixed in, so a result remembered from an earlier lookup would
    // show up as the wrong record.
    const std::pair<std::wstring_view, const AssetRecord*> lookups[] = {
        {L"a", &a},   {L"b", &b}, {L"a", &a},   {lasting, &viewing}, {L"b", &b},
        {L"x", none}, {L"b", &b}, {L"b", &b},   {L"a", &a},          {lasting, &viewing},
        {L"", none},  {L"a", &a}, {L"c", none}, {lasting, &viewing},
    };
    for (const auto& [id, record] : lookups)
        EXPECT_EQ(store.FindEntered(id), record) << std::wstring(id);

    // The move hands over the records at their old addresses, so viewing stays valid, and the
    // source must find nothing from then on.
    AssetStore moved = std::move(store);
    EXPECT_EQ(moved.FindEntered(L"lasting"), &viewing);
    EXPECT_EQ(store.FindEntered(L"lasting"), nullptr);
    EXPECT_EQ(store.FindEntered(L"a"), nullptr);
}

TEST(AssetStore, RelationshipsGoInTheOrderOfTheirTargetIdsOnceEach)
{
    using namespace std::string_literals;
    std::vector<std::wstring> many;
    // 1009 is prime and does not divide 7919, so the 300 numbers are distinct but out of order: 0,
    // 856x, 703x and so on.
    for (int i = 0; i < 300; ++i)
        many.push_back(std::to_wstring(i * 7919 % 1009) + (i % 3 ? L"x" : L""));
    const std::vector<std::wstring> cases[] = {
        {L"abcdz", L"abcda", L"abc", L"ab", L"abcd", L"b", L"a"},
        // Ids that end early, or hold a zero, within their first units.
        {L"a\0b"s, L"a", L"a\0"s, L"\0"s, L""},
        // Units beyond 16 bits, as whole code points from a wide literal.
        {L"\U0001F600", L"\uFFFF", L"z", L"\uFFFFa"},
        many,
    };
    for (const auto& ids : cases) {
        AssetStore store;
        AssetRecord& from = store.Enter(L"from");
        for (const std::wstring& id : ids)
            store.Relate(from, store.Enter(id), {});
        store.SortRelationships();

        std::vector<std::wstring> expected = ids;
        // Compares unit by unit, with a prefix before its longer form: z, U+FFFF, U+FFFF followed
        // by a, then U+1F600.
        std::ranges::sort(expected);
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        EXPECT_THAT(TargetIds(from), ElementsAreArray(expected));
    }
}

TEST(AssetStore, OfSeveralRelationshipsToOneTargetTheFirstStays)
{
    AssetStore store;
    AssetRecord& from = store.Enter(L"from");
    AssetRecord& target = store.Enter(L"target");
    store.Relate(from, store.Enter(L"other"), {});
    // Both Kind and Value differ between the two, so they show which one survived.
    store.Relate(from, target, {.Type = {}, .Kind = RelationshipKind::kType, .Value = false});
    store.Relate(from, target, {.Type = {}, .Kind = RelationshipKind::kSubAsset, .Value = true});
    store.SortRelationships();

    ASSERT_THAT(TargetIds(from), ElementsAreArray({L"other", L"target"}));
    EXPECT_EQ(from.Outgoing[1].Info.Kind, RelationshipKind::kType);
    EXPECT_FALSE(from.Outgoing[1].Info.Value);
}

} // namespace
} // namespace QEL
