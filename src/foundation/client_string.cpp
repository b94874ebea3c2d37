#include "foundation/client_string.h"

#include "client/utf8.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <stdexcept>

namespace QEL {
namespace {

using quendal::kvx::client::AsciiPrefix;
using quendal::kvx::client::IsSurrogate;
using quendal::kvx::client::kLastCodePoint;
using quendal::kvx::client::TakeCodePoint;

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

size_t AsciiPrefix(std::wstring_view text)
{
    return std::ranges::find_if_not(text, [](wchar_t unit) { return unit >= 0 && unit < 0x80; }) -
           text.begin();
}

/// Takes the code point at the start of wide text that is not empty: a surrogate pair or a whole value.
std::optional<char32_t> TakeCodePoint(std::wstring_view& text)
{
    const auto unit = static_cast<char32_t>(text[0]);
    if (!IsSurrogate(unit)) {
        if (unit > kLastCodePoint)
            return std::nullopt;
        text.remove_prefix(1);
        return unit;
    }
    if (unit >= kLowSurrogates || text.size() < 2)
        return std::nullopt;
    const auto low = static_cast<char32_t>(text[1]);
    if (!IsSurrogate(low) || low < kLowSurrogates)
        return std::nullopt;
    text.remove_prefix(2);
    return kFirstPaired + ((unit - kHighSurrogates) << 10) + (low - kLowSurrogates);
}

void Append(std::wstring& units, char32_t codePoint)
{
    if (codePoint < kFirstPaired) {
        units += static_cast<wchar_t>(codePoint);
    } else {
        units += static_cast<wchar_t>(kHighSurrogates + ((codePoint - kFirstPaired) >> 10));
        units += static_cast<wchar_t>(kLowSurrogates + (codePoint & 0x3FF));
    }
}

void Append(std::string& bytes, char32_t codePoint)
{
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
        return;
    }
    constexpr unsigned char kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    const int tailSize = codePoint < 0x800 ? 1 : codePoint < kFirstPaired ? 2 : 3;
    bytes += static_cast<char>(kLeadMarks[tailSize] | codePoint >> (6 * tailSize));
    for (int shift = 6 * (tailSize - 1); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | ((codePoint >> shift) & 0x3F));
}

template <typename Char>
[[noreturn]] void Reject()
{
    if constexpr (std::same_as<Char, char>)
        throw std::range_error("Text is no UTF-8");
    else
        throw std::range_error(
            "Wide text holds a broken surrogate pair or a value that is no Unicode character");
}

template <typename Target, typename Char>
Target Transcode(std::basic_string_view<Char> source)
{
    const auto ascii = source.substr(0, AsciiPrefix(source));
    Target target(ascii.begin(), ascii.end());
    for (source.remove_prefix(ascii.size()); !source.empty();) {
        const std::optional<char32_t> codePoint = TakeCodePoint(source);
        if (!codePoint)
            Reject<Char>();
        Append(target, *codePoint);
    }
    return target;
}

} // namespace

utility::string_t ToClientString(std::wstring_view text)
{
    return Transcode<utility::string_t>(text);
}

std::wstring FromClientString(std::string_view text)
{
    return Transcode<std::wstring>(text);
}

std::wstring ToCodeUnits(std::wstring text)
{
    if (AsciiPrefix(std::wstring_view(text)) == text.size())
        return text;
    return Transcode<std::wstring>(std::wstring_view(text));
}

void RequireUnicode(std::string_view text)
{
    if (!quendal::kvx::client::IsUtf8(text))
        Reject<char>();
}

void RequireUnicode(std::wstring_view text)
{
    for (text.remove_prefix(AsciiPrefix(text)); !text.empty();) {
        if (!TakeCodePoint(text))
            Reject<wchar_t>();
    }
}

} // namespace QEL
