#pragma once

#include <qel/kvx/schemas.h>

#include <cpprest/details/basic_types.h>

#include <string>
#include <string_view>

namespace QEL {

/// The one crossing between the library's wide strings and the strings of the REST client and of JSON
/// values. Wide text holds UTF-16 code units, or whole code points above U+FFFF. Both throw
/// `std::range_error` for text that is no Unicode: a surrogate that is not half of a pair, a value above
/// U+10FFFF, or bytes that are no UTF-8 (an overlong form or an encoded surrogate among them).
utility::string_t ToClientString(std::wstring_view text);
std::wstring FromClientString(std::string_view text);

/// The same text with a surrogate pair for each whole code point above U+FFFF. Throws `std::range_error`
/// as `ToClientString` does.
std::wstring ToCodeUnits(std::wstring text);

/// Throw `std::range_error` where the two conversions above would.
void RequireUnicode(std::string_view text);
void RequireUnicode(std::wstring_view text);

// The keys are never destroyed. Being made on first use, they would go before the host's static objects,
// whose destructors may still call the library.

/// The client's form of a constant, converted once: `Key<Schemas::Core::String>()`.
template <const std::wstring& Constant>
const utility::string_t& Key()
{
    static const auto& text = *new utility::string_t(ToClientString(Constant));
    return text;
}

/// Likewise for the name of an array of that type.
template <const std::wstring& ElementType>
const utility::string_t& ArrayKey()
{
    static const auto& text =
        *new utility::string_t(ToClientString(KVXUtil::Schemas::Core::ArrayOf(ElementType)));
    return text;
}

} // namespace QEL
