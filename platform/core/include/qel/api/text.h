#pragma once

#include <qel/api/export.h>

#include <compare>
#include <cstddef>
#include <string>

namespace QEL {

class UTF16String;

/// NUL-terminated UTF-8 text. It is compared and ordered by its bytes.
class QEL_API UTF8String {
public:
    UTF8String() = default;
    /// The text up to its NUL. Null is the empty text.
    UTF8String(const char* text) : m_text(text ? text : "") {}
    /// Exactly `bytes` bytes, inner NULs included.
    UTF8String(const char* data, size_t bytes) : m_text(data, bytes) {}
    explicit UTF8String(const UTF16String& text);

    const char* Value() const { return m_text.c_str(); }
    /// The length without the terminator.
    size_t Bytes() const { return m_text.size(); }
    bool IsEmpty() const { return m_text.empty(); }

    UTF8String& operator+=(const UTF8String& tail);
    auto operator<=>(const UTF8String&) const = default;

private:
    std::string m_text;
};

/// NUL-terminated UTF-16 text, one code unit in each `wchar_t`. It is compared and ordered by its units.
class QEL_API UTF16String {
public:
    UTF16String() = default;
    /// The text up to its NUL. A code point above U+FFFF becomes a surrogate pair; null is the empty text.
    UTF16String(const wchar_t* text);
    /// A byte that is no part of a UTF-8 sequence becomes U+FFFD.
    explicit UTF16String(const UTF8String& text);

    const wchar_t* Value() const { return m_text.c_str(); }
    /// Two for each code unit, without the terminator.
    size_t Bytes() const { return m_text.size() * sizeof(char16_t); }
    bool IsEmpty() const { return m_text.empty(); }

    auto operator<=>(const UTF16String&) const = default;

private:
    std::wstring m_text;
};

} // namespace QEL
