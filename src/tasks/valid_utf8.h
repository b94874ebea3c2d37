#pragma once

#include <string>
#include <string_view>

namespace QEL {

/// The same text, with U+FFFD for each byte that is no part of a UTF-8 sequence.
std::string ToValidUtf8(std::string_view bytes);

} // namespace QEL
