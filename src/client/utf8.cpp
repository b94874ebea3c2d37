#include "client/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quendal::kvx::client {
namespace {

constexpr uint64_t kEachByte = 0x0101010101010101;
constexpr uint64_t kHighBits = kEachByte * 0x80;
constexpr size_t kWordSize = sizeof(uint64_t);

uint64_t WordAt(const char* bytes)
{
    uint64_t word = 0;
    std::memcpy(&word, bytes, kWordSize);
    return word;
}

/// Whether eight bytes of JSON are ASCII and hold no backslash, so that they need no closer look.
bool IsPlain(uint64_t word)
{
    // A byte of `marked` is zero where the word holds a backslash, and `(x - 1) & ~x` sets the high bit of
    // a zero byte. A borrow can mark bytes above a zero one too, which does not change the answer.
    const uint64_t marked = word ^ (kEachByte * '\\');
    return ((word | ((marked - kEachByte) & ~marked)) & kHighBits) == 0;
}

/// The value of four hexadecimal digits.
std::optional<char32_t> HexValue(std::string_view digits)
{
    if (digits.size() != 4)
        return std::nullopt;
    char32_t value = 0;
    for (const char digit : digits) {
        char32_t nibble = 0;
        if (digit >= '0' && digit <= '9')
            nibble = digit - '0';
        else if (digit >= 'a' && digit <= 'f')
            nibble = digit - 'a' + 10;
        else if (digit >= 'A' && digit <= 'F')
            nibble = digit - 'A' + 10;
        else
            return std::nullopt;
        value = value << 4 | nibble;
    }
    return value;
}

/// The code unit of an escape "\uXXXX" at the start of the text.
std::optional<char32_t> EscapedUnit(std::string_view text)
{
    if (!text.starts_with("\\u"))
        return std::nullopt;
    return HexValue(text.substr(2, 4));
}

/// Takes an escape off text that starts with a backslash. False for an escaped surrogate that is not half
/// of a pair. An escape that is no JSON is passed over, for the parser to reject.
bool TakeEscape(std::string_view& text)
{
    constexpr size_t kUnitEscapeSize = 6;
    const std::optional<char32_t> unit = EscapedUnit(text);
    if (!unit) {
        text.remove_prefix(std::min<size_t>(2, text.size()));
        return true;
    }
    if (!IsSurrogate(*unit)) {
        text.remove_prefix(kUnitEscapeSize);
        return true;
    }
    constexpr char32_t kFirstLow = 0xDC00;
    const std::optional<char32_t> low =
        *unit < kFirstLow ? EscapedUnit(text.substr(kUnitEscapeSize)) : std::nullopt;
    if (!low || *low < kFirstLow || !IsSurrogate(*low))
        return false;
    text.remove_prefix(2 * kUnitEscapeSize);
    return true;
}

} // namespace

size_t AsciiPrefix(std::string_view text)
{
    size_t size = 0;
    while (size + kWordSize <= text.size() && (WordAt(text.data() + size) & kHighBits) == 0)
        size += kWordSize;
    while (size < text.size() && static_cast<unsigned char>(text[size]) < 0x80)
        ++size;
    return size;
}

std::optional<char32_t> TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    }
    // Below 0xC2 are continuation bytes and the leads of overlong pairs; above 0xF4 leads of no code point.
    if (lead < 0xC2 || lead > 0xF4)
        return std::nullopt;
    const size_t size = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < size)
        return std::nullopt;
    char32_t codePoint = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    constexpr char32_t kLeastOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kLeastOfSize[size] || codePoint > kLastCodePoint || IsSurrogate(codePoint))
        return std::nullopt;
    text.remove_prefix(size);
    return codePoint;
}

bool IsUtf8(std::string_view text)
{
    for (text.remove_prefix(AsciiPrefix(text)); !text.empty(); text.remove_prefix(AsciiPrefix(text))) {
        if (!TakeCodePoint(text))
            return false;
    }
    return true;
}

bool IsUnicodeJson(std::string_view text)
{
    while (!text.empty()) {
        if (text.size() >= kWordSize && IsPlain(WordAt(text.data()))) {
            text.remove_prefix(kWordSize);
        } else if (static_cast<unsigned char>(text[0]) >= 0x80) {
            if (!TakeCodePoint(text))
                return false;
        } else if (text[0] == '\\') {
            if (!TakeEscape(text))
                return false;
        } else {
            text.remove_prefix(1);
        }
    }
    return true;
}

} // namespace quendal::kvx::client
