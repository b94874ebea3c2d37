#include "host/objects.h"

#include <qel/kvx/group_collector.h>

#include <gtest/gtest.h>

namespace QEL {
namespace {

void Add(GroupCollector& groups, const char* groupId, IdSet members, const wchar_t* designAsset)
{
    example::Group group(groupId, L"");
    group.members = std::move(members);
    groups.AddIGroupWithProperties(group, KVXCustomId(IdFromKVX_t{}, designAsset));
}

/// What is found for a parameter that names the object, and for an instance that places it.
std::wstring Found(const GroupCollector& groups, const char* id)
{
    const auto text = [](const KVXCustomId* asset) { return asset ? asset->Id() : L"none"; };
    const example::Instance instance("bolts", L"", example::Part(id, L""));
    return text(groups.FindDesignAssetForParameter(ValueAString(id))) + L", " +
           text(groups.FindDesignAssetForTypeProperties(instance));
}

TEST(GroupCollector, KeepsTheFirstDesignAssetOfEachGroupAndMember)
{
    GroupCollector groups;
    Add(groups, "bolts", {"m6", "m8"}, L"first");
    const GroupCollector copy = groups;
    Add(groups, "bolts", {"m6", "m10"}, L"second");
    Add(groups, "large", {"m8"}, L"third");

    EXPECT_EQ(Found(groups, "bolts"), L"first, none");
    EXPECT_EQ(Found(groups, "large"), L"third, none");
    EXPECT_EQ(Found(groups, "m6"), L"none, first");
    EXPECT_EQ(Found(groups, "m8"), L"none, first");
    EXPECT_EQ(Found(groups, "m10"), L"none, second");
    EXPECT_EQ(Found(copy, "m8"), L"none, first");
    EXPECT_EQ(Found(copy, "large"), L"none, none");
}

} // namespace
} // namespace QEL
