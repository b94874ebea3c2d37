#include "tasks/valid_utf8.h"

#include <boost/locale/utf.hpp>

namespace QEL {

std::string ToValidUtf8(std::string_view bytes)
{
    namespace utf = boost::locale::utf;
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        auto end = bytes.begin();
        const bool isValid = utf::is_valid_codepoint(utf::utf_traits<char>::decode(end, bytes.end()));
        text += isValid ? std::string_view(bytes.begin(), end) : kReplacement;
        bytes.remove_prefix(isValid ? end - bytes.begin() : 1);
    }
    return text;
}

} // namespace QEL
