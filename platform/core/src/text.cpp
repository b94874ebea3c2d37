#include <qel/api/text.h>

#include <algorithm>
#include <bit>
#include <string_view>

namespace QEL {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, kFirstPaired};

bool IsSurrogate(char32_t unit, char32_t half)
{
    return (unit & ~char32_t{0x3FF}) == half;
}

// A surrogate without its partner is encoded and decoded like any other code point, so that every
// UTF-16 text survives the way there and back.

char32_t TakeCodePoint(std::wstring_view& text)
{
    const auto unit = static_cast<char32_t>(text[0]);
    text.remove_prefix(1);
    if (!IsSurrogate(unit, kHighSurrogates) || text.empty() || !IsSurrogate(text[0], kLowSurrogates))
        return unit;
    const auto low = static_cast<char32_t>(text[0]);
    text.remove_prefix(1);
    return kFirstPaired + ((unit - kHighSurrogates) << 10) + (low - kLowSurrogates);
}

char32_t TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;

    const size_t tailSize = length - 1;
    if (length < 2 || length > 4 || text.size() < tailSize)
        return kReplacement;
    char32_t codePoint = lead & (0x7F >> length);
    for (const char byte : text.substr(0, tailSize)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    if (codePoint < kFirstOfLength[tailSize] || codePoint > kLastCodePoint)
        return kReplacement;
    text.remove_prefix(tailSize);
    return codePoint;
}

void AppendCodePoint(std::wstring& text, char32_t codePoint)
{
    if (codePoint < kFirstPaired) {
        text += static_cast<wchar_t>(codePoint);
    } else if (codePoint > kLastCodePoint) {
        text += static_cast<wchar_t>(kReplacement);
    } else {
        text += static_cast<wchar_t>(kHighSurrogates + ((codePoint - kFirstPaired) >> 10));
        text += static_cast<wchar_t>(kLowSurrogates + (codePoint & 0x3FF));
    }
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    const auto tailSize = std::ranges::upper_bound(kFirstOfLength, codePoint) - kFirstOfLength - 1;
    const char32_t marker = tailSize == 0 ? 0 : 0xFF80 >> tailSize;
    text += static_cast<char>(marker | codePoint >> (6 * tailSize));
    for (auto remaining = tailSize; remaining > 0; --remaining)
        text += static_cast<char>(0x80 | (codePoint >> (6 * (remaining - 1)) & 0x3F));
}

template <typename Target, typename Char>
Target Transcode(std::basic_string_view<Char> source)
{
    const auto isAscii = [](Char unit) { return static_cast<char32_t>(unit) < kFirstOfLength[1]; };
    const auto asciiSize = std::ranges::find_if_not(source, isAscii) - source.begin();
    Target target(source.begin(), source.begin() + asciiSize);
    source.remove_prefix(asciiSize);
    while (!source.empty())
        AppendCodePoint(target, TakeCodePoint(source));
    return target;
}

} // namespace

UTF8String::UTF8String(const UTF16String& text)
    : m_text(Transcode<std::string>(std::wstring_view(text.Value(), text.Bytes() / sizeof(char16_t))))
{}

UTF8String& UTF8String::operator+=(const UTF8String& tail)
{
    m_text += tail.m_text;
    return *this;
}

UTF16String::UTF16String(const wchar_t* text)
    : m_text(Transcode<std::wstring>(std::wstring_view(text ? text : L"")))
{}

UTF16String::UTF16String(const UTF8String& text)
    : m_text(Transcode<std::wstring>(std::string_view(text.Value(), text.Bytes())))
{}

} // namespace QEL
