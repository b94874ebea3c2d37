#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// UTF-8 as Unicode defines it, and nothing looser: no overlong form, no surrogate, no value above U+10FFFF
// and no sequence that is cut short. A lenient decoder would let "\xC0\xAF" pass for "/".

namespace quendal::kvx::client {

inline constexpr char32_t kLastCodePoint = 0x10FFFF;

inline bool IsSurrogate(char32_t value)
{
    return value >= 0xD800 && value <= 0xDFFF;
}

/// How many bytes at the start of the text are ASCII, looked at eight at a time: ids and schema names,
/// which are most of what passes, are ASCII.
size_t AsciiPrefix(std::string_view text);

/// Takes the code point at the start of a text that is not empty. Nothing, and the text unchanged, when
/// its first bytes are no code point.
std::optional<char32_t> TakeCodePoint(std::string_view& text);

bool IsUtf8(std::string_view text);

/// Whether JSON text is UTF-8 and each escape in it stands for a character: an escaped surrogate is half of
/// a pair. Whether the text is JSON at all is left to the parser. One pass over the bytes.
bool IsUnicodeJson(std::string_view text);

} // namespace quendal::kvx::client
