#pragma once

#include <cpprest/details/basic_types.h>

#include <string>
#include <string_view>

namespace QEL {

/// The one crossing between the library's wide strings and the strings of the REST client and of JSON
/// values. Both throw `std::range_error` for text that cpprestsdk cannot convert.
utility::string_t ToClientString(std::wstring_view text);
std::wstring FromClientString(std::string_view text);

/// The client's form of a constant, converted once: `Key<Schemas::Core::String>()`.
template <const std::wstring& Constant>
const utility::string_t& Key()
{
    static const utility::string_t text = ToClientString(Constant);
    return text;
}

} // namespace QEL
