#pragma once

#include <qel/api/export.h>
#include <qel/api/text.h>

#include <cstddef>
#include <cstdint>

namespace QEL {

namespace StringUtil {

/// The SHA-1 digest of the bytes, as 40 lower-case hexadecimal digits.
QEL_API UTF8String AStringToSHA1(const UTF8String& text);
/// The same JSON text, indented. Only white space changes.
QEL_API UTF8String PrettyJSONString(const UTF8String& json);
/// What stands between the last slash or backslash and the last dot.
QEL_API UTF16String ExtractFileNameNoExtension(const UTF16String& path);

} // namespace StringUtil

namespace Util {

/// A new random UUID in its 36-character form.
QEL_API UTF8String GenerateUUID();

} // namespace Util

namespace SafeString {

/// Copies an environment variable and its terminator into the buffer and answers 0. Answers non-zero,
/// leaving the buffer alone, when the variable is missing or does not fit.
QEL_API int getenv_sf(char* buffer, size_t bufferSize, const char* name);

} // namespace SafeString

/// Builds a change key: describe and append each ingredient in turn, then call `ToSHA1`.
/// Different sequences of calls give different keys.
namespace ChangeKeyUtil {

QEL_API void dump_description(UTF8String& key, const char* description);
QEL_API void Append(UTF8String& key, const UTF8String& value);
QEL_API void Append(UTF8String& key, const UTF16String& value);
QEL_API void Append(UTF8String& key, uint64_t value);
/// Replaces the key with its digest.
QEL_API void ToSHA1(UTF8String& key);

} // namespace ChangeKeyUtil

/// Narrows to 32 bits. A number out of range becomes the nearest one in range.
namespace NumericConverter {

QEL_API uint32_t DoubleToULong(double value);
QEL_API uint32_t SizeToULong(size_t value);
QEL_API uint32_t UInt64ToULong(uint64_t value);

} // namespace NumericConverter

namespace AssertOption {

/// Whether the framework checks its assertions. This one has none.
QEL_API bool IsAssertEnabled();

} // namespace AssertOption

} // namespace QEL
