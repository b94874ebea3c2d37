#include "foundation/client_string.h"

#include <cpprest/asyncrt_utils.h>

#include <algorithm>
#include <stdexcept>

namespace QEL {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Ids and schema names, which are most of what is converted, are ASCII.
template <typename Char>
bool IsAscii(std::basic_string_view<Char> text)
{
    return std::ranges::all_of(text, [](Char unit) { return static_cast<char32_t>(unit) < 0x80; });
}

utf16string ToUtf16(std::wstring_view text)
{
    utf16string units;
    units.reserve(text.size());
    for (const wchar_t character : text) {
        const auto value = static_cast<char32_t>(character);
        if (value > kLastCodePoint)
            throw std::range_error("Wide string holds a value that is no Unicode character");
        if (value < kFirstPaired) {
            units += static_cast<utf16char>(value);
        } else {
            units += static_cast<utf16char>(0xD800 + ((value - kFirstPaired) >> 10));
            units += static_cast<utf16char>(0xDC00 + (value & 0x3FF));
        }
    }
    return units;
}

} // namespace

utility::string_t ToClientString(std::wstring_view text)
{
    if (IsAscii(text))
        return {text.begin(), text.end()};
    return utility::conversions::utf16_to_utf8(ToUtf16(text));
}

std::wstring FromClientString(std::string_view text)
{
    if (IsAscii(text))
        return {text.begin(), text.end()};
    const utf16string units = utility::conversions::utf8_to_utf16(std::string(text));
    return {units.begin(), units.end()};
}

std::wstring ToCodeUnits(std::wstring text)
{
    if (!IsAscii<wchar_t>(text)) {
        const utf16string units = ToUtf16(text);
        text.assign(units.begin(), units.end());
    }
    return text;
}

} // namespace QEL
