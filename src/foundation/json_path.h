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

/// Whether there is a value to read that is of another type than `type`. Null counts as no value.
inline bool IsMisfit(const web::json::value* json, web::json::value::value_type type)
{
    return json && !json->is_null() && json->type() != type;
}

/// The same as `FindMember`, and sets `misfit` when a value on the way is neither an object nor null: a
/// reader must not take that for a missing value without a word.
template <typename... Keys>
const web::json::value* FindMember(bool& misfit, const web::json::value* json, const utility::string_t& key,
                                   const Keys&... furtherKeys)
{
    if (IsMisfit(json, web::json::value::Object))
        misfit = true;
    const web::json::value* found = FindMember(json, key);
    if constexpr (sizeof...(furtherKeys) == 0)
        return found;
    else
        return FindMember(misfit, found, furtherKeys...);
}

} // namespace QEL
