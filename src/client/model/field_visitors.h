#pragma once

#include "client/media_types.h"
#include "client/model/parts.h"

#include <quendal/kvx/client/model/model_base.h>

#include <string_view>

// The four conversions of every model. `KVX_MODEL` calls a visitor with the key, the value and the flag of
// each field in turn. The readers fill a fresh value, so a field whose conversion throws keeps what it had.

namespace quendal::kvx::client::model {

struct JsonFieldWriter {
    web::json::value object = web::json::value::object();

    template <typename T>
    void operator()(std::string_view key, const T& value, bool isSet)
    {
        if (isSet)
            object[utility::string_t(key)] = ModelBase::toJson(value);
    }
};

/// Consumes the members that it reads, unless `Json` is const.
template <detail::JsonSource Json>
struct JsonFieldReader {
    Json& document;
    bool fitted = true;

    template <typename T>
    void operator()(std::string_view key, T& value, bool& isSet)
    {
        Json* const member = Find(key);
        if (!member || member->is_null())
            return;
        T fresh{};
        fitted &= ModelBase::fromJson(detail::HandOn<Json>(*member), fresh);
        value = std::move(fresh);
        isSet = true;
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
    void operator()(std::string_view key, const T& value, bool isSet)
    {
        constexpr bool kIsModel = std::convertible_to<T, std::shared_ptr<ModelBase>>;
        if (isSet)
            multipart.add(ModelBase::toHttpContent(PartName(prefix, key), value, kIsModel ? kJson : ""));
    }
};

struct PartReader {
    const MultipartFormData& multipart;
    std::string_view prefix;
    bool fitted = true;

    template <typename T>
    void operator()(std::string_view key, T& value, bool& isSet)
    {
        auto part = multipart.getContent(PartName(prefix, key));
        if (!part)
            return;
        T fresh{};
        fitted &= ModelBase::fromHttpContent(std::move(part), fresh);
        value = std::move(fresh);
        isSet = true;
    }
};

} // namespace quendal::kvx::client::model
