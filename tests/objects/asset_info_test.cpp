/*
 * Checks that the range of a binary reference, parsed from a components JSON into an AssetInfo,
 * keeps its full unsigned 32-bit span.
 */
#include "objects/asset_info.h"

#include <gtest/gtest.h>

namespace QEL {
namespace {

TEST(AssetInfo, RangesUseAllThirtyTwoBits)
{
    // 2147483647 is the largest value a signed 32-bit integer holds, so the second row, which
    // starts one above it, fails if the range passes through one.
    const struct {
        const char* start;
        const char* end;
        uint32_t expectedStart, expectedEnd;
    } cases[] = {{"0", "2147483647", 0, 2147483647u}, {"2147483648", "4294967295", 2147483648u, 4294967295u}};
    for (const auto& [start, end, expectedStart, expectedEnd] : cases) {
        ComponentsChangeSet components;
        components.fromJson(web::json::value::parse(
            std::string(
                R"({"insert":{"quendal.data:binary.reference.component-1.0.0":{"binary_reference":{)") +
            R"("String":{"id":"p","revision":"1"},"Uint32":{"start":)" + start + R"(,"end":)" + end +
            "}}}}}"));
        Misfits misfits;
        const AssetInfo info = MakeAssetInfo(L"geometry", L"", &components, misfits);
        EXPECT_TRUE(misfits.empty());
        // Stops the test if it is missing, because the next lines dereference it.
        ASSERT_TRUE(info.BinaryReference) << start;
        EXPECT_EQ(info.BinaryReference->Id, L"p");
        EXPECT_EQ(info.BinaryReference->Start, expectedStart);
        EXPECT_EQ(info.BinaryReference->End, expectedEnd);
    }
}

} // namespace
} // namespace QEL
