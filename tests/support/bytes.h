#pragma once

#include <qel/api/blob.h>

#include <climits>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace QEL::test {

/// The bytes of a text such as "0A 01 61".
inline std::string Hex(const std::string& digits)
{
    std::istringstream in(digits);
    std::string bytes;
    for (int byte = 0; in >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

inline std::string BytesOf(const Blob& blob)
{
    return {blob.Buffer(), blob.Buffer() + blob.Size()};
}

/// Calls `check` with every truncation of the bytes and with every change of one of them. Each lies in an
/// allocation of exactly its size, so that AddressSanitizer sees a read beyond it.
template <typename Check>
void ForEachDamage(std::string_view intact, const Check& check)
{
    std::vector<char> changed(intact.begin(), intact.end());
    for (size_t position = 0; position < intact.size(); ++position) {
        const std::vector<char> cut(intact.begin(), intact.begin() + position);
        check(std::string_view(cut.data(), cut.size()));
        for (int flipped = 1; flipped <= UCHAR_MAX; ++flipped) {
            changed[position] = static_cast<char>(intact[position] ^ flipped);
            check(std::string_view(changed.data(), changed.size()));
        }
        changed[position] = intact[position];
    }
}

} // namespace QEL::test
