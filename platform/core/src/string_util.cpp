#include <qel/api/exceptions.h>
#include <qel/api/util.h>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <string_view>

namespace QEL::StringUtil {
namespace {

constexpr size_t kIndent = 2;
constexpr std::string_view kWhiteSpace = " \t\r\n";

/// The length of the JSON string, quotes included, with which the text starts.
size_t QuotedLength(std::string_view text)
{
    size_t end = 1;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

bool Opens(char token)
{
    return token == '{' || token == '[';
}

bool Closes(char token)
{
    return token == '}' || token == ']';
}

} // namespace

UTF8String AStringToSHA1(const UTF8String& text)
{
    unsigned char digest[SHA_DIGEST_LENGTH];
    if (EVP_Digest(text.Value(), text.Bytes(), digest, nullptr, EVP_sha1(), nullptr) != 1)
        throw GeneralException("SHA-1 is not available.");

    constexpr std::string_view kDigits = "0123456789abcdef";
    char hex[2 * SHA_DIGEST_LENGTH];
    for (size_t i = 0; i < SHA_DIGEST_LENGTH; ++i) {
        hex[2 * i] = kDigits[digest[i] >> 4];
        hex[2 * i + 1] = kDigits[digest[i] & 0xF];
    }
    return {hex, sizeof hex};
}

UTF8String PrettyJSONString(const UTF8String& json)
{
    std::string pretty;
    size_t depth = 0;
    char previous = '\0';
    for (std::string_view rest(json.Value(), json.Bytes()); !rest.empty();) {
        const char first = rest.front();
        const auto token = rest.substr(0, first == '"' ? QuotedLength(rest) : 1);
        rest.remove_prefix(token.size());
        if (kWhiteSpace.find(first) != std::string_view::npos)
            continue;

        if (Closes(first) && depth > 0)
            --depth;
        // An empty object or array stays on one line.
        if (previous == ',' || Opens(previous) != Closes(first))
            pretty.append(1, '\n').append(depth * kIndent, ' ');
        else if (previous == ':')
            pretty += ' ';
        pretty += token;
        if (Opens(first))
            ++depth;
        previous = first;
    }
    return {pretty.data(), pretty.size()};
}

UTF16String ExtractFileNameNoExtension(const UTF16String& path)
{
    std::wstring_view name = path.Value();
    if (const size_t separator = name.find_last_of(L"/\\"); separator != std::wstring_view::npos)
        name.remove_prefix(separator + 1);
    return std::wstring(name.substr(0, name.rfind(L'.'))).c_str();
}

} // namespace QEL::StringUtil
