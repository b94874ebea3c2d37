#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace QEL {

/// 64-bit FNV-1a, which gives an id the same hash on every system.
///
/// Its calls are not `noexcept` on purpose: the standard maps then keep each hash, in place of
/// computing it again for every entry that a lookup passes.
struct IdHash {
    /// Over the bytes.
    size_t operator()(std::string_view id) const
    {
        uint64_t hash = kOffsetBasis;
        for (const char byte : id)
            hash = Add(hash, byte);
        return hash;
    }

    /// Over the UTF-16 code units, low byte first.
    size_t operator()(std::wstring_view id) const
    {
        uint64_t hash = kOffsetBasis;
        for (const wchar_t unit : id)
            hash = Add(Add(hash, unit), unit >> 8);
        return hash;
    }

private:
    static constexpr uint64_t kOffsetBasis = 0xCBF29CE484222325;
    static constexpr uint64_t kPrime = 0x100000001B3;

    static uint64_t Add(uint64_t hash, int byte) { return (hash ^ static_cast<uint8_t>(byte)) * kPrime; }
};

} // namespace QEL
