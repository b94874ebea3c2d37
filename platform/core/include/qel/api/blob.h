#pragma once

#include <qel/api/export.h>

#include <cstddef>
#include <vector>

namespace QEL {

/// A run of bytes that it owns.
class QEL_API Blob {
public:
    Blob() = default;
    /// A copy of `size` bytes.
    Blob(size_t size, const void* bytes)
        : m_bytes(static_cast<const unsigned char*>(bytes), static_cast<const unsigned char*>(bytes) + size)
    {}

    size_t Size() const { return m_bytes.size(); }
    const unsigned char* Buffer() const { return m_bytes.data(); }

    bool operator==(const Blob&) const = default;

private:
    std::vector<unsigned char> m_bytes;
};

} // namespace QEL
