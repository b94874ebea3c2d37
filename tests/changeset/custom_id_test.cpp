#include <qel/api/id_set.h>
#include <qel/kvx/custom_id.h>
#include <qel/kvx/string_util.h>

#include <gmock/gmock.h>

#include <iomanip>
#include <set>
#include <sstream>
#include <unordered_set>

namespace QEL {
namespace {

KVXCustomId Wrapped(const std::wstring& text)
{
    return {IdFromKVX_t{}, text};
}

TEST(CustomId, EachKindOfAssetHasItsSegments)
{
    using namespace CustomIdGeneration;
    const KVXExchangeData exchange = *KVXExchangeData::CreateDummy();
    const UTF8String space = "<ModelSpaceId>", bolt = "b\u00F6lt";
    const struct {
        KVXCustomId id;
        IdSet segments;
    } cases[] = {
        {ForGenericAsset(exchange, bolt), {space, bolt}},
        {ForGenericAsset(exchange, "<ModelSpaceId>"), {space, space}},
        {ForBinaryAsset(exchange, "bolt"), {space, "bolt", "BinaryAsset"}},
        {ForDesignAssetFromIGroup(exchange, "bolt"), {space, "bolt", "DesignAssetFromIGroup"}},
        {ForBinaryPack(exchange, L"b\u00F6lt"), {space, "BinaryPack", bolt}},
        {ForSnapshotStream(exchange), {space, "SnapshotStreamBinaryAsset"}},
        {KVXCustomId(L"other", bolt, L""), {"other", bolt, ""}},
    };
    for (const auto& [id, segments] : cases)
        EXPECT_EQ(id.Id(), KVXStringUtil::ToKVXString(ObjectIdUtil::ComposeSingleSegmentId(segments)));
}

TEST(CustomId, IsAKeyByItsCodeUnits)
{
    const std::hash<KVXCustomId> hash;
    EXPECT_EQ(hash(Wrapped(L"")), 0xCBF29CE484222325u);
    EXPECT_EQ(hash(Wrapped(L"\x6F66\x626F\x7261")), 0x85944171F73967E8u); // The bytes of "foobar".

    EXPECT_EQ(Wrapped(L"\U0001F527").Id(), L"\xD83D\xDD27");
    for (const wchar_t* notUnicode : {L"\xDC00", L"a\xD83D", L"\x110000"})
        EXPECT_THROW(Wrapped(notUnicode), std::range_error);

    const KVXCustomId composed(L"space", "bolt");
    EXPECT_EQ((std::unordered_set{composed, Wrapped(composed.Id()), Wrapped(L"nut")}).size(), 2u);

    EXPECT_THAT((std::set{Wrapped(L"\x8000"), Wrapped(L"ab"), Wrapped(L"\x7FFF"), Wrapped(L"a")}),
                testing::ElementsAre(Wrapped(L"a"), Wrapped(L"ab"), Wrapped(L"\x7FFF"), Wrapped(L"\x8000")));
}

TEST(CustomId, CanBeAssignedAfterAMoveAndGiveUpItsText)
{
    KVXCustomId first = Wrapped(L"bolt");
    KVXCustomId second = std::move(first);
    first = second;
    EXPECT_EQ(std::move(second).Id(), L"bolt");
    EXPECT_EQ(second.Id(), L"");

    std::wostringstream stream;
    stream << std::setfill(L'.') << std::setw(6) << first;
    EXPECT_EQ(stream.str(), L"..bolt");
}

} // namespace
} // namespace QEL
