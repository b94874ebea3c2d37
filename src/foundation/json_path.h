#pragma once

#include <cpprest/json.h>

namespace QEL {

/// The value that the keys lead to, one level each. Null when the start is null, a key is missing, or
/// a value on the way is no object.
template <typename... Keys>
const web::json::value* FindMember(const web::json::value* json, const utility::string_t& key,
                                   const Keys&... furtherKeys)
{
    if (!json || !json->is_object())
        return nullptr;
    const auto& object = json->as_object();
    const auto found = object.find(key);
    if (found == object.end())
        return nullptr;
    if constexpr (sizeof...(furtherKeys) == 0)
        return &found->second;
    else
        return FindMember(&found->second, furtherKeys...);
}

} // namespace QEL
