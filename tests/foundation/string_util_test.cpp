#include "support/framework.h"

#include <qel/kvx/string_util.h>

#include <gtest/gtest.h>

#include <clocale>

namespace QEL::KVXStringUtil {
namespace {

using namespace std::string_literals;

TEST(StringConversion, TextOutsideAsciiSurvivesEveryWayUnderTheCLocale)
{
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    const std::string bytes = "Zahnr\u00E4der \u6B6F\u8ECA \U0001F527";
    const std::wstring units = L"Zahnr\u00E4der \u6B6F\u8ECA \xD83D\xDD27";
    const std::wstring codePoints = L"Zahnr\u00E4der \u6B6F\u8ECA \U0001F527";
    const UTF8String narrow = bytes.c_str();
    const UTF16String wide = units.c_str();

    // Each source goes in as a constant and as a temporary.
    const auto expectAll = [](const auto& convert, const auto& expected, const auto&... sources) {
        for (const auto& result : {convert(sources)..., convert(std::decay_t<decltype(sources)>(sources))...})
            EXPECT_EQ(result, expected);
    };
#define CONVERSION(name) [](auto&& text) { return name(std::forward<decltype(text)>(text)); }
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
    EXPECT_EQ(ToKVXString(UTF8String("a\0b", 3)), L"a");
    EXPECT_EQ(ToString(UTF8String("a\0b", 3)), "a");
}

TEST(StringConversion, MalformedTextIsARangeError)
{
    EXPECT_THROW(ToKVXString("\xC3"s), std::range_error);
    EXPECT_THROW(ToKVXString(UTF8String("\x80")), std::range_error);
    EXPECT_THROW(ToString(L"\xD83D!"s), std::range_error);
    EXPECT_THROW(ToString(L"\x110000"s), std::range_error);
}

} // namespace
} // namespace QEL::KVXStringUtil
