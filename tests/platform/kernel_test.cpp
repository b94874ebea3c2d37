/*
 * Exercises saving, restoring and detaching of kernel bodies and the merging of style maps in a
 * brep. The buffer tests save bodies, turn the buffer into a string and restore from that.
 */
#include "support/bytes.h"
#include "support/framework.h"

#include <qel/kvx/kvx.h>

#include <gtest/gtest.h>

namespace QEL::test {
namespace {

using namespace std::string_literals;

std::string BytesOf(const KRNBodySaveToBuffer& saved)
{
    return {saved.Buffer().Value(), saved.Buffer().Bytes()};
}

TEST(Kernel, RestoredBodiesOutliveTheBufferAndCanBeDetached)
{
    // The NUL and 0xFF show that bytes pass through as they are, and the empty body must still
    // count as one.
    const KRNBody first("so\0lid\xFF"s), empty("");
    const KRNBody* const bodies[] = {&first, &empty};
    std::unique_ptr<DetachableKRNBrep> brep;
    {
        const std::string saved = BytesOf(KRNBodySaveToBuffer(bodies, 0, 0));
        KRNBodyRestoreFromBuffer restored(saved.data(), saved.size(), true);
        ASSERT_EQ(restored.BodyCount(), 2);
        EXPECT_EQ(restored.BodyAt(1)->Bytes(), "");
        brep = std::make_unique<DetachableKRNBrep>("id", L"label", restored.BodyAt(0),
                                                   IBrep::ProducerGeometryTypeEnum::kBrepSolid);
    }
    // By now the saved string and the restorer are gone, so the body must live on through the brep
    // alone.
    EXPECT_EQ(brep->DetachKRNBody()->Bytes(), first.Bytes());
    EXPECT_EQ(brep->Body(), nullptr);
}

TEST(Kernel, DamagedBufferRestoresNoBody)
{
    const KRNBody body("a tiny body");
    ForEachDamage(BytesOf(KRNBodySaveToBuffer(&body, 0, 0)), [](std::string_view damaged) {
        // A fatal failure here leaves only the lambda, so other damaged forms can still be tried.
        ASSERT_EQ(KRNBodyRestoreFromBuffer(damaged.data(), damaged.size(), true).BodyCount(), 0);
    });
}

TEST(Kernel, AppendedEntriesJoinAndReplaceEarlierOnes)
{
    KRNBrep brep("id", L"label", nullptr, {});
    SubEntityToStylesMap earlier, later;
    earlier.SetStyles("face", {"steel"});
    earlier.SetStyles("edge", {"zinc"});
    later.SetStyles("face", {"brass"});
    brep.AppendStylesToMap(earlier);
    brep.AppendStylesToMap(later);

    // The later set replaces the earlier one whole; steel does not stay beside brass.
    EXPECT_EQ(brep.StylesMap()->ValueOf("face"), IdSet{"brass"});
    EXPECT_EQ(brep.StylesMap()->ValueOf("edge"), IdSet{"zinc"});
}

} // namespace
} // namespace QEL::test
