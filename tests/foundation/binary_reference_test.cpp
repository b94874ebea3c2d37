/*
 * Checks the limits on a binary reference's byte offsets and what moving and copying do to
 * references and the pack details inside them.
 */
#include "support/framework.h"

#include <qel/kvx/binary_reference.h>

#include <gtest/gtest.h>

namespace QEL {
namespace {

BinaryPackInfo Pack(const wchar_t* id, const wchar_t* revision)
{
    return {KVXCustomId(IdFromKVX_t{}, id), revision};
}

TEST(BinaryReference, OffsetsMustFitIn32BitsButNeedNoOrder)
{
    // The largest offset itself is allowed, and one more is refused at either end. This needs a
    // size_t wider than 32 bits, as the sum would otherwise wrap to 0.
    constexpr size_t kLargest = 0xFFFFFFFF;
    const KVXBinaryReference backwards(Pack(L"pack", L"1"), kLargest, size_t{5});
    EXPECT_EQ(backwards.RangeStart(), kLargest);
    EXPECT_EQ(backwards.RangeEnd(), 5u);

    for (const auto& range : {std::pair<size_t, size_t>{0, kLargest + 1}, {kLargest + 1, 0}}) {
        EXPECT_EQ(test::MessageThrownBy(
                      [&] { KVXBinaryReference(Pack(L"pack", L"1"), range.first, range.second); }),
                  "Ranges out of bounds");
    }
}

TEST(BinaryReference, MoveAssignmentExchangesAndCopiesAreDeep)
{
    BinaryPackInfo first = Pack(L"a", L"1"), second = Pack(L"b", L"2");
    // Move assignment swaps, so the source keeps a usable value: the target's old one.
    first = std::move(second);
    EXPECT_EQ(first.CustomId().Id(), L"b");
    EXPECT_EQ(second.CustomId().Id(), L"a");

    KVXBinaryReference left(first, 1u, 2u), right(std::move(second), 3u, 4u);
    second = first;
    first = Pack(L"c", L"3");
    EXPECT_EQ(second.Revision(), L"2");

    // The offsets change sides together with the pack, so the right one now ends at 2.
    left = std::move(right);
    EXPECT_EQ(left.Info().Revision(), L"1");
    EXPECT_EQ(right.Info().Revision(), L"2");
    EXPECT_EQ(right.RangeEnd(), 2u);
}

} // namespace
} // namespace QEL
