#pragma once

#include <string>
#include <string_view>

namespace quendal::kvx::client {

/// The text with every byte for which `mustEncode(char)` holds written as "%" and two hexadecimal digits.
template <typename Predicate>
std::string PercentEncode(std::string_view text, Predicate mustEncode)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (mustEncode(character))
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        else
            encoded += character;
    }
    return encoded;
}

} // namespace quendal::kvx::client
