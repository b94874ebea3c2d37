#pragma once

#include "client/media_types.h"
#include "client/model/parts.h"

#include <quendal/kvx/client/model/model_macro.h>

#include <string_view>

// The four conversions of every model. `KVX_MODEL` calls a visitor with the key, the value and the flag of
// each field in turn. The readers fill a fresh value, so a field whose conversion throws keeps what it had.

namespace quendal::kvx::client::model {

using detail::FieldState;

namespace detail {

template <typename T>
concept ModelPointer = requires(const T& pointer)
{
    {
        pointer.get()
        } -> std::convertible_to<const ModelBase*>;
};

template <typename T>
struct ElementOf {
    using type = void;
};

template <typename E>
struct ElementOf<std::vector<E>> {
    using type = E;
};

template <typename E>
struct ElementOf<std::map<utility::string_t, E>> {
    using type = E;
};

/// Whether a field of type `T` fits JSON of that type whose conversion gave `converted`. A model tells for
/// itself whether its JSON fitted, and does not make the field that holds it a misfit.
template <typename T>
bool FitsField(web::json::value::value_type type, bool converted)
{
    using Element = typename ElementOf<T>::type;
    if constexpr (ModelPointer<T>)
        return type == web::json::value::Object;
    else if constexpr (std::same_as<T, std::vector<Element>>)
        return type == web::json::value::Array && (ModelPointer<Element> || converted);
    else if constexpr (std::same_as<T, std::map<utility::string_t, Element>>)
        return type == web::json::value::Object && (ModelPointer<Element> || converted);
    else
        return converted;
}

} // namespace detail

struct JsonFieldWriter {
    web::json::value object = web::json::value::object();

    template <typename T>
    void operator()(std::string_view key, const T& value, FieldState state)
    {
        if (state != FieldState::kUnset)
            object[utility::string_t(key)] = ModelBase::toJson(value);
    }
};

/// Consumes the members that it reads, unless `Json` is const.
template <detail::JsonSource Json>
struct JsonFieldReader {
    Json& document;
    bool fitted = true;

    template <typename T>
    void operator()(std::string_view key, T& value, FieldState& state)
    {
        Json* const member = Find(key);
        if (!member || member->is_null())
            return;
        const auto type = member->type();
        T fresh{};
        const bool converted = ModelBase::fromJson(detail::HandOn<Json>(*member), fresh);
        fitted &= converted;
        value = std::move(fresh);
        state = detail::FitsField<T>(type, converted) ? FieldState::kSet : FieldState::kMisfit;
    }

    // A model has a dozen keys at most, and comparing lengths settles nearly every step. That beats the
    // object's own search, which wants a string made for the key and compares characters at each step.
    Json* Find(std::string_view key) const
    {
        if (document.is_object()) {
            for (auto& [name, member] : document.as_object()) {
                if (name == key)
                    return &member;
            }
        }
        return nullptr;
    }
};

struct PartWriter {
    MultipartFormData& multipart;
    std::string_view prefix;

    template <typename T>
    void operator()(std::string_view key, const T& value, FieldState state)
    {
        constexpr bool kIsModel = std::convertible_to<T, std::shared_ptr<ModelBase>>;
        if (state != FieldState::kUnset)
            multipart.add(ModelBase::toHttpContent(PartName(prefix, key), value, kIsModel ? kJson : ""));
    }
};

struct PartReader {
    const MultipartFormData& multipart;
    std::string_view prefix;
    bool fitted = true;

    template <typename T>
    void operator()(std::string_view key, T& value, FieldState& state)
    {
        auto part = multipart.getContent(PartName(prefix, key));
        if (!part)
            return;
        T fresh{};
        fitted &= ModelBase::fromHttpContent(std::move(part), fresh);
        value = std::move(fresh);
        state = FieldState::kSet;
    }
};

} // namespace quendal::kvx::client::model
