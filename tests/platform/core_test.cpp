/*
 * Checks the platform helpers for text, ids, change keys, digests, file names and times on fixed
 * inputs. The tests share no state, and those with tables run each case through the same checks.
 */
#include <qel/api/api.h>

#include <gmock/gmock.h>

#include <set>

namespace QEL {
namespace {

// A handler for std::exception does not catch Exception, so callers must name it.
static_assert(!std::is_base_of_v<std::exception, Exception>);

TEST(FrameworkText, ConvertsWithoutLoss)
{
    // The long case sits on the borders between one, two and three byte UTF-8, and the last shows
    // that a lone surrogate survives both directions as ED A0 80.
    const struct {
        const char* narrow;
        const wchar_t* wide;
    } cases[] = {
        {"", L""},
        {"plain", L"plain"},
        {"a\u007F\u0080\u07FF\u0800\uFFFF", L"a\u007F\u0080\u07FF\u0800\uFFFF"},
        {"\U00010000z\U0010FFFF", L"\xD800\xDC00z\xDBFF\xDFFF"},
        {"\xED\xA0\x80!", L"\xD800!"},
    };
    for (const auto& [narrow, wide] : cases) {
        EXPECT_STREQ(UTF16String(UTF8String(narrow)).Value(), wide);
        EXPECT_STREQ(UTF8String(UTF16String(wide)).Value(), narrow);
    }
    // Where wchar_t has 32 bits the literal is one unit, which must be split: 0xF527 above 0x10000
    // gives 0xD800 + 0x3D and 0xDC00 + 0x127.
    EXPECT_STREQ(UTF16String(L"\U0001F527").Value(), L"\xD83D\xDD27");
    EXPECT_EQ(UTF8String("a\0b", 3).Bytes(), 3u);
}

TEST(FrameworkText, ReplacesBytesThatAreNotUtf8)
{
    // Each bad byte gives one U+FFFD: the cut-off E2 82 gives two, and after C3 the z is kept.
    EXPECT_STREQ(UTF16String(UTF8String("\xC0\xAF|\xFF|\xC3z|\xE2\x82")).Value(),
                 L"\uFFFD\uFFFD|\uFFFD|\uFFFDz|\uFFFD\uFFFD");
}

TEST(IdSet, KeepsOrderAndFindsIdsAtEverySize)
{
    IdSet ids;
    for (size_t size = 0; size < 100'000; ++size) {
        const UTF8String id = std::to_string(size).c_str();
        ASSERT_FALSE(ids.Find(id));
        ids.AddWithUniquenessCheck(id);
        // In the first round this repeats the id just added, so "0" is a duplicate throughout and
        // the size must not grow.
        ids.AddWithUniquenessCheck("0");
        ASSERT_TRUE(ids.Find(id));
        ASSERT_EQ(ids.Size(), size + 1);
        ASSERT_EQ(ids.At(size), id);
    }
    ids.AddWithoutUniquenessCheck("0");
    EXPECT_EQ(ids.Size(), 100'001u);
}

TEST(ComposeSingleSegmentId, IsUnambiguousAndAFileName)
{
    const std::string tooLong(1000, 'x');
    // The first four join to "abc", so only their segment borders can tell them apart.
    const IdSet cases[] = {{"ab", "c"}, {"a", "bc"}, {"abc"},        {"abc", ""},      {},
                           {""},        {"s1:a"},    {"../x", "/y"}, {tooLong.c_str()}};
    std::set<UTF8String> distinct;
    for (const IdSet& segments : cases) {
        const UTF8String id = ObjectIdUtil::ComposeSingleSegmentId(segments);
        EXPECT_THAT(id.Value(), testing::MatchesRegex("[0-9a-f]{40}"));
        EXPECT_EQ(id, ObjectIdUtil::ComposeSingleSegmentId(segments));
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), std::size(cases));
}

TEST(ChangeKeyUtil, TellsIngredientsApart)
{
    const auto keyOf = [](const auto&... values) {
        UTF8String key;
        (ChangeKeyUtil::Append(key, values), ...);
        return key;
    };
    EXPECT_NE(keyOf(UTF8String("ab"), UTF8String("c")), keyOf(UTF8String("a"), UTF8String("bc")));
    // Both pairs would read 123 if the digits were just joined.
    EXPECT_NE(keyOf(uint64_t{1}, uint64_t{23}), keyOf(uint64_t{12}, uint64_t{3}));
    EXPECT_NE(keyOf(uint64_t{1}), keyOf(UTF8String("1")));
}

TEST(StringUtil, DigestsIndentsAndCutsFileNames)
{
    EXPECT_STREQ(StringUtil::AStringToSHA1("abc").Value(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The braces, comma, colon and escaped quote inside the key must not be taken for structure.
    EXPECT_STREQ(StringUtil::PrettyJSONString(R"({"a, {b}: \" \\":[1.5, {} ,[]],"c":null})").Value(), R"({
  "a, {b}: \" \\": [
    1.5,
    {},
    []
  ],
  "c": null
})");
    EXPECT_EQ(StringUtil::ExtractFileNameNoExtension(L"/a.b/output.payload.json"), L"output.payload");
    EXPECT_EQ(StringUtil::ExtractFileNameNoExtension(L"C:\\a.b\\gearbox"), L"gearbox");
}

TEST(Time, ReadsOnlyWholeValidMoments)
{
    Time time;
    ASSERT_TRUE(time.FromISOExtendedString("2024-02-29T23:59:58"));
    for (const char* text : {"", "2024-02-29", "2023-02-29T00:00:00", "2024-01-01T24:00:00",
                             "2024-01-01 00:00:00", "2024-01-01T00:00:00Z"})
        EXPECT_FALSE(time.FromISOExtendedString(text)) << text;
    // The failed reads above must leave the earlier moment in place, two seconds before March
    // begins in UTC.
    EXPECT_EQ(time.Value().time_since_epoch().count(), 1709251198);
}

} // namespace
} // namespace QEL
