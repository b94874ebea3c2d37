/*
 * Checks the conversions between byte strings, wide strings and the framework's UTF8String and
 * UTF16String: what must come through unchanged, where a NUL ends the text, and which input must
 * throw std::range_error. The wide literals need a wchar_t that holds a whole code point, so a
 * character may enter as one unit or as a surrogate pair, while the expected wide results hold
 * pairs.
 */
#include "support/framework.h"

#include <qel/kvx/string_util.h>

#include <gtest/gtest.h>

#include <clocale>

namespace QEL::KVXStringUtil {
namespace {

using namespace std::string_literals;

// An overload set cannot be passed as an argument, so the name is wrapped in a generic lambda. The
// forward keeps a temporary a temporary, so an overload for rvalues can be picked.
#define CONVERSION(name) [](auto&& text) { return name(std::forward<decltype(text)>(text)); }

TEST(StringConversion, TextOutsideAsciiSurvivesEveryWayUnderTheCLocale)
{
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    const std::string bytes = "Zahnr\u00E4der \u6B6F\u8ECA \U0001F527";
    // U+1F527 as a pair: less 0x10000 it is 0xF527, whose upper bits 0x3D give D83D and whose
    // lower ten bits 0x127 give DD27.
    const std::wstring units = L"Zahnr\u00E4der \u6B6F\u8ECA \xD83D\xDD27";
    const std::wstring codePoints = L"Zahnr\u00E4der \u6B6F\u8ECA \U0001F527";
    const UTF8String narrow = bytes.c_str();
    const UTF16String wide = units.c_str();

    // Each source goes in as a constant and as a temporary.
    const auto expectAll = [](const auto& convert, const auto& expected, const auto&... sources) {
        for (const auto& result : {convert(sources)..., convert(std::decay_t<decltype(sources)>(sources))...})
            EXPECT_EQ(result, expected);
    };
    expectAll(CONVERSION(ToAString), narrow, bytes, units, codePoints, wide);
    expectAll(CONVERSION(ToKVXString), units, bytes, narrow, wide);
    expectAll(CONVERSION(ToString), bytes, units, codePoints, narrow, wide);
    expectAll(CONVERSION(ToWString), wide, bytes, units, codePoints, narrow);
}

TEST(StringConversion, OnlyFrameworkStringsEndAtANul)
{
    EXPECT_EQ(ToKVXString("a\0\u00E4"s), L"a\0\u00E4"s);
    EXPECT_EQ(ToString(L"a\0\u00E4"s), "a\0\u00E4"s);
    EXPECT_EQ(ToAString("a\0b"s), "a");
    EXPECT_EQ(ToWString(L"a\0b"s), L"a");
    // The length of 3 hands the NUL and the b to the constructor, yet the converted text ends
    // before them.
    EXPECT_EQ(ToKVXString(UTF8String("a\0b", 3)), L"a");
    EXPECT_EQ(ToString(UTF8String("a\0b", 3)), "a");
}

TEST(StringConversion, TheEdgesOfUnicodeSurvive)
{
    // The rows stand on the borders of the encoding: U+0080 and U+07FF bound the two-byte form,
    // U+D7FF and U+E000 enclose the surrogates, D800 DC00 is U+10000 and DBFF DFFF is U+10FFFF.
    const struct {
        std::string bytes;
        std::wstring units;
    } cases[] = {
        {"\xC2\x80", L"\x80"},
        {"\xDF\xBF", L"\x7FF"},
        {"\xE0\xA0\x80", L"\x800"},
        {"\xED\x9F\xBF", L"\xD7FF"},
        {"\xEE\x80\x80", L"\xE000"},
        {"\xEF\xBF\xBF", L"\xFFFF"},
        {"\xF0\x90\x80\x80", L"\xD800\xDC00"},
        {"\xF4\x8F\xBF\xBF", L"\xDBFF\xDFFF"},
    };
    for (const auto& [bytes, units] : cases) {
        EXPECT_EQ(ToKVXString(bytes), units);
        EXPECT_EQ(ToString(units), bytes);
        EXPECT_EQ(ToString(ToWString(bytes)), bytes);
        EXPECT_EQ(ToKVXString(ToAString(units)), units);
    }
    EXPECT_EQ(ToString(L"\U0010FFFF"s), "\xF4\x8F\xBF\xBF");
}

TEST(StringConversion, TextThatIsNoUnicodeIsARangeErrorEveryWay)
{
    // The last row puts its fault behind seventeen ASCII characters, where a quick path for plain
    // text must still find it.
    const std::string notUtf8[] = {
        "\xC0\xAF",             // an overlong "/"
        "\xC0\x80",             // an overlong NUL
        "\xE0\x80\xAF",         // overlong in three bytes
        "\xF0\x80\x80\xAF",     // and in four
        "\xED\xA0\x80",         // an encoded high surrogate
        "\xED\xBF\xBF",         // an encoded low surrogate
        "\xF4\x90\x80\x80",     // U+110000
        "\xF8\x88\x80\x80\x80", // five bytes
        "\xC3",
        "a\xE2\x82",
        "\xE2\x82z",
        "\x80",
        "\xFF",
        std::string(17, 'a') + "\xC0\xAF",
    };
    const std::wstring brokenPairs[] = {L"\xD800", L"\xD83D!", L"\xDC00", L"\xDD27\xD83D",
                                        L"a\xD83D\U0001F527"};
    // 0x110000 is one past the last code point. The second has every bit set, so it is negative
    // where wchar_t is signed, and a check of the upper bound alone would let it pass.
    const std::wstring notCharacters[] = {L"\x110000", std::wstring(1, static_cast<wchar_t>(-1))};

    // Each source goes in as a constant and as a temporary.
    const auto expectRejected = [](const auto& source, const auto&... conversions) {
        const auto expectBoth = [&](const auto& convert) {
            EXPECT_THROW(convert(source), std::range_error);
            EXPECT_THROW(convert(std::decay_t<decltype(source)>(source)), std::range_error);
        };
        (expectBoth(conversions), ...);
    };
    for (const std::string& bytes : notUtf8) {
        SCOPED_TRACE(bytes);
        expectRejected(bytes, CONVERSION(ToAString), CONVERSION(ToKVXString), CONVERSION(ToWString));
        expectRejected(UTF8String(bytes.data(), bytes.size()), CONVERSION(ToKVXString), CONVERSION(ToString),
                       CONVERSION(ToWString));
    }
    for (const std::wstring& units : brokenPairs) {
        expectRejected(units, CONVERSION(ToAString), CONVERSION(ToString), CONVERSION(ToWString));
        // The framework's string keeps such a surrogate as it is.
        expectRejected(UTF16String(units.c_str()), CONVERSION(ToAString), CONVERSION(ToKVXString),
                       CONVERSION(ToString));
    }
    for (const std::wstring& units : notCharacters)
        expectRejected(units, CONVERSION(ToAString), CONVERSION(ToString), CONVERSION(ToWString));
}

} // namespace
} // namespace QEL::KVXStringUtil
