#pragma once

#include <qel/api/export.h>
#include <qel/api/text.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace QEL {

/// A body of the solid-modelling kernel. This kernel does no modelling: a body is any bytes.
class QEL_API KRNBody {
public:
    explicit KRNBody(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// The saved form of one or more bodies, none of them null. This kernel has one form and ignores the options.
class QEL_API KRNBodySaveToBuffer {
public:
    KRNBodySaveToBuffer(const KRNBody* body, int majorVersion, int minorVersion);
    KRNBodySaveToBuffer(std::span<const KRNBody* const> bodies, int majorVersion, int minorVersion);

    /// Binary data, NULs included.
    const UTF8String& Buffer() const { return m_buffer; }

private:
    UTF8String m_buffer;
};

/// The bodies of a saved buffer. A buffer that is cut, damaged or of another kind holds none.
class QEL_API KRNBodyRestoreFromBuffer {
public:
    /// The buffer is needed only during the call. This kernel writes no text form, so it finds bodies only
    /// if `isBinary`.
    KRNBodyRestoreFromBuffer(const char* buffer, size_t length, bool isBinary);

    size_t BodyCount() const { return m_bodies.size(); }
    /// Hands the body over; null the second time. Throws `std::out_of_range` beyond the end.
    std::unique_ptr<KRNBody> BodyAt(size_t index) { return std::move(m_bodies.at(index)); }

private:
    std::vector<std::unique_ptr<KRNBody>> m_bodies;
};

} // namespace QEL
