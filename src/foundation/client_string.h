#pragma once

#include <qel/kvx/schemas.h>

#include <cpprest/details/basic_types.h>

#include <string>
#include <string_view>

namespace QEL {

/// The one crossing between the library's wide strings and the strings of the REST client and of JSON
/// values. Both throw `std::range_error` for text that cpprestsdk cannot convert.
utility::string_t ToClientString(std::wstring_view text);
std::wstring FromClientString(std::string_view text);

/// The same text with a surrogate pair for each whole code point above U+FFFF.
std::wstring ToCodeUnits(std::wstring text);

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
