#pragma once

#include "foundation/client_string.h"

#include <qel/kvx/schemas.h>

#include <cpprest/json.h>

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// JSON is built from the inside out. Each value is moved into its parent, since a copy would be deep.

namespace QEL {

using Json = web::json::value;
using JsonMember = std::pair<utility::string_t, Json>;

inline Json JsonText(std::wstring_view text)
{
    return Json::string(ToClientString(text));
}

/// An object of members whose names differ.
template <std::same_as<JsonMember>... Members>
Json JsonObject(Members... members)
{
    std::vector<JsonMember> fields;
    fields.reserve(sizeof...(members));
    (fields.push_back(std::move(members)), ...);
    return Json::object(std::move(fields));
}

template <std::same_as<Json>... Elements>
Json JsonArray(Elements... elements)
{
    std::vector<Json> list;
    list.reserve(sizeof...(elements));
    (list.push_back(std::move(elements)), ...);
    return Json::array(std::move(list));
}

/// The member `"Name": {"Deeper": ... value}`.
template <const std::wstring& Name, const std::wstring&... Deeper>
JsonMember Member(Json value)
{
    if constexpr (sizeof...(Deeper) == 0)
        return {Key<Name>(), std::move(value)};
    else
        return {Key<Name>(), JsonObject(Member<Deeper...>(std::move(value)))};
}

/// An object in which the path leads to the value.
template <const std::wstring&... Path>
Json Nested(Json value)
{
    return JsonObject(Member<Path...>(std::move(value)));
}

/// An array property: `{"array<ElementType>": {"Name": {"insert": [[0, elements]]}}}`.
template <const std::wstring& ElementType, const std::wstring& Name>
Json InsertionList(std::vector<Json> elements)
{
    constexpr int kAtStart = 0;
    Json insertions = JsonArray(JsonArray(Json(kAtStart), Json::array(std::move(elements))));
    return JsonObject(JsonMember(ArrayKey<ElementType>(),
                                 Nested<Name>(JsonObject(JsonMember("insert", std::move(insertions))))));
}

} // namespace QEL
