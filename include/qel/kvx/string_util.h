#pragma once

#include <qel/api/text.h>
#include <qel/kvx/export.h>

#include <string>

/// Conversions between the four kinds of text. None depends on the locale.
///
/// A `std::string` holds UTF-8. A `std::wstring` holds UTF-16 code units, surrogate pairs included; as
/// input it may also hold whole code points above U+FFFF. Between these two a NUL is a character like
/// any other, while it ends the text on the way to or from a framework string. No overload changes its
/// argument.
///
/// Every overload throws `std::range_error` for text that is not Unicode, and so changes no text on the
/// way: bytes that are not UTF-8 (an overlong form, an encoded surrogate, a value above U+10FFFF, a
/// sequence cut short or a stray continuation byte), and wide text with a surrogate that is not half of a
/// pair or a value above U+10FFFF. Framework strings are checked too, although their own constructors
/// would pass such text or replace it. Text that a NUL cuts off is not looked at.
namespace QEL::KVXStringUtil {

/// To the framework's UTF-8 string.
QEL_KVX_API UTF8String ToAString(const std::string& text);
QEL_KVX_API UTF8String ToAString(std::string&& text);
QEL_KVX_API UTF8String ToAString(const std::wstring& text);
QEL_KVX_API UTF8String ToAString(std::wstring&& text);
QEL_KVX_API UTF8String ToAString(const UTF16String& text);
QEL_KVX_API UTF8String ToAString(UTF16String&& text);

/// To the library's wide string.
QEL_KVX_API std::wstring ToKVXString(const std::string& text);
QEL_KVX_API std::wstring ToKVXString(std::string&& text);
QEL_KVX_API std::wstring ToKVXString(const UTF8String& text);
QEL_KVX_API std::wstring ToKVXString(UTF8String&& text);
QEL_KVX_API std::wstring ToKVXString(const UTF16String& text);
QEL_KVX_API std::wstring ToKVXString(UTF16String&& text);

/// To UTF-8 bytes.
QEL_KVX_API std::string ToString(const std::wstring& text);
QEL_KVX_API std::string ToString(std::wstring&& text);
QEL_KVX_API std::string ToString(const UTF8String& text);
QEL_KVX_API std::string ToString(UTF8String&& text);
QEL_KVX_API std::string ToString(const UTF16String& text);
QEL_KVX_API std::string ToString(UTF16String&& text);

/// To the framework's UTF-16 string.
QEL_KVX_API UTF16String ToWString(const std::string& text);
QEL_KVX_API UTF16String ToWString(std::string&& text);
QEL_KVX_API UTF16String ToWString(const std::wstring& text);
QEL_KVX_API UTF16String ToWString(std::wstring&& text);
QEL_KVX_API UTF16String ToWString(const UTF8String& text);
QEL_KVX_API UTF16String ToWString(UTF8String&& text);

} // namespace QEL::KVXStringUtil
