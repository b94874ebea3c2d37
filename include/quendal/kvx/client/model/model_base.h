#pragma once

#include <qel/kvx/export.h>
#include <quendal/kvx/client/model/http_body.h>
#include <quendal/kvx/client/model/http_content.h>

#include <cpprest/asyncrt_utils.h>
#include <cpprest/json.h>

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quendal::kvx::client::model {

class ModelBase;

namespace detail {

/// Throws `web::json::json_exception` for every text that is no JSON, and for JSON that is not Unicode
/// text: bytes that are no UTF-8, or an escaped surrogate that lacks its partner.
QEL_KVX_API web::json::value ParseJson(const utility::string_t& text);

template <typename T>
concept NotText = !std::convertible_to<const T&, utility::string_t>;

template <typename T>
concept Model = std::derived_from<T, ModelBase>;

/// A JSON value to read from: an rvalue is consumed, anything else is left as it is.
template <typename T>
concept JsonSource = std::same_as<std::remove_cvref_t<T>, web::json::value>;

/// Hands on a member or an element of a `Json`. One that is consumed is freed as soon as it has been read,
/// so a large document and its models never both take up their full room.
template <JsonSource Json, JsonSource Child>
decltype(auto) HandOn(Child& child)
{
    if constexpr (std::same_as<Json, web::json::value>)
        return web::json::value(std::move(child));
    else
        return std::as_const(child);
}

} // namespace detail

/// The base of every JSON model, and the conversions through which the fields of models travel.
///
/// A value that does not fit gives a false result and a default, and reading goes on. Only three things
/// throw, each a `web::json::json_exception`: text that should be JSON and is not, bad base64, and a date
/// that is neither a string nor null. What was read before stays. Models have no locks.
class QEL_KVX_API ModelBase {
public:
    virtual ~ModelBase();

    /// Checks the model. None of the service's models has anything to check.
    virtual void validate() = 0;

    /// An object of the fields that are set.
    virtual web::json::value toJson() const = 0;

    /// Sets the fields that `val` holds with a value other than null, fitting or not, and leaves the
    /// others as they are. Returns whether all fitted.
    virtual bool fromJson(const web::json::value& val) = 0;

    /// Adds a part for each field that is set, named `prefix`, a dot where one is needed, and the key.
    virtual void toMultipart(std::shared_ptr<MultipartFormData> multipart,
                             const utility::string_t& prefix) const = 0;

    /// Sets the fields that have a part, named as by `toMultipart`. Returns whether all fitted.
    virtual bool fromMultipart(std::shared_ptr<MultipartFormData> multipart,
                               const utility::string_t& prefix) = 0;

    /// Whether an `Object` or a `Value` has taken in a value. Always false for other models.
    virtual bool isSet() const;

    /// Whether the last `fromJson` was given JSON null.
    bool isReadFromNull() const { return m_source == Source::kNull; }
    /// Whether the last `fromJson` was given a value of another JSON type than the model's own (an
    /// object; a `Value` takes any), which it passed over.
    bool isMisfit() const { return m_source == Source::kMisfit; }

    /// Reads as `fromJson(const web::json::value&)` does, faster and in less memory: free-form data is
    /// moved out of `val`, and the rest is freed on the way. Afterwards `val` may only be assigned to or
    /// destroyed. It comes after the other virtual functions, whose order it leaves as it was.
    virtual bool fromJson(web::json::value&& val);

    /// A value as JSON. A date is ISO 8601 text; a null pointer and an empty map are JSON null.
    /// @{
    static web::json::value toJson(bool value);
    static web::json::value toJson(int32_t value);
    static web::json::value toJson(int64_t value);
    static web::json::value toJson(float value);
    static web::json::value toJson(double value);
    static web::json::value toJson(const utility::string_t& value);
    static web::json::value toJson(const utility::datetime& value);
    static web::json::value toJson(const web::json::value& value);
    static web::json::value toJson(const std::shared_ptr<HttpContent>& part);
    template <detail::Model T>
    static web::json::value toJson(const std::shared_ptr<T>& model);
    template <typename E>
    static web::json::value toJson(const std::vector<E>& list);
    template <typename E>
    static web::json::value toJson(const std::map<utility::string_t, E>& map);
    /// @}

    /// Reads a plain value. If `val` is of another type, or does not fit an integer, the result is false
    /// and `out` is false, 0, NaN or empty. An `int32_t` takes only integers; an `int64_t` drops a fraction.
    /// @{
    static bool fromJson(const web::json::value& val, bool& out);
    static bool fromJson(const web::json::value& val, int32_t& out);
    static bool fromJson(const web::json::value& val, int64_t& out);
    static bool fromJson(const web::json::value& val, float& out);
    static bool fromJson(const web::json::value& val, double& out);
    static bool fromJson(const web::json::value& val, utility::string_t& out);
    static bool fromJson(const web::json::value& val, utility::datetime& out);
    static bool fromJson(const web::json::value& val, web::json::value& out);
    /// @}

    /// Fills an existing part; false for a null one.
    static bool fromJson(const web::json::value& val, std::shared_ptr<HttpContent>& part);

    /// Fills a model, made first if the pointer is null, or adds to a list or a map. An element that does
    /// not fit is kept with its default. An rvalue `val` is consumed.
    /// @{
    template <detail::JsonSource Json, detail::Model T>
    static bool fromJson(Json&& val, std::shared_ptr<T>& model);
    template <detail::JsonSource Json, typename E>
    static bool fromJson(Json&& val, std::vector<E>& list);
    template <detail::JsonSource Json, typename E>
    static bool fromJson(Json&& val, std::map<utility::string_t, E>& map);
    /// @}

    /// A value as text, whatever the locale: "1" or "0" for a bool, six significant digits for a
    /// floating-point number, the data of a part.
    /// @{
    static utility::string_t toString(bool value);
    static utility::string_t toString(int32_t value);
    static utility::string_t toString(int64_t value);
    static utility::string_t toString(float value);
    static utility::string_t toString(double value);
    static utility::string_t toString(const utility::string_t& value);
    static utility::string_t toString(const utility::datetime& value);
    static utility::string_t toString(const web::json::value& value);
    static utility::string_t toString(const std::shared_ptr<HttpContent>& part);
    /// @}

    /// The reverse of `toString`; false if the text holds no such value. A string takes the first word
    /// only. A part or a model is made first if the pointer is null.
    /// @{
    static bool fromString(const utility::string_t& text, bool& out);
    static bool fromString(const utility::string_t& text, int32_t& out);
    static bool fromString(const utility::string_t& text, int64_t& out);
    static bool fromString(const utility::string_t& text, float& out);
    static bool fromString(const utility::string_t& text, double& out);
    static bool fromString(const utility::string_t& text, utility::string_t& out);
    static bool fromString(const utility::string_t& text, utility::datetime& out);
    static bool fromString(const utility::string_t& text, web::json::value& out);
    static bool fromString(const utility::string_t& text, std::shared_ptr<HttpContent>& part);
    template <detail::Model T>
    static bool fromString(const utility::string_t& text, std::shared_ptr<T>& model);
    /// @}

    /// A new "form-data" part holding the text of a plain value, or the JSON text of a model, a list or a
    /// map. For a null model the part has nothing set, not even its name.
    /// @{
    static std::shared_ptr<HttpContent> toHttpContent(const utility::string_t& name,
                                                      const utility::string_t& value,
                                                      const utility::string_t& contentType);
    template <detail::NotText T>
    static std::shared_ptr<HttpContent> toHttpContent(const utility::string_t& name, const T& value,
                                                      const utility::string_t& contentType);
    /// @}

    /// A copy of a part under another name, sharing its data. For a null part it has nothing set.
    static std::shared_ptr<HttpContent> toHttpContent(const utility::string_t& name,
                                                      const std::shared_ptr<HttpContent>& value);

    /// The reverse of `toHttpContent`. A null part changes nothing, and gives true only for a list or
    /// a map.
    /// @{
    static bool fromHttpContent(std::shared_ptr<HttpContent> part, utility::string_t& out);
    static bool fromHttpContent(std::shared_ptr<HttpContent> part, utility::datetime& out);
    template <typename T>
    static bool fromHttpContent(std::shared_ptr<HttpContent> part, T& out);
    template <typename E>
    static bool fromHttpContent(std::shared_ptr<HttpContent> part, std::vector<E>& list);
    template <typename E>
    static bool fromHttpContent(std::shared_ptr<HttpContent> part, std::map<utility::string_t, E>& map);
    /// @}

    /// The base64 text (RFC 4648) of a text or of a whole stream.
    /// @{
    static utility::string_t toBase64(utility::string_t text);
    static utility::string_t toBase64(std::shared_ptr<std::istream> data);
    /// @}

    /// The bytes of a base64 text. Throws for a foreign character, a short group or misplaced padding.
    static std::shared_ptr<std::istream> fromBase64(const utility::string_t& text);

protected:
    ModelBase() = default;
    ModelBase(const ModelBase&) = default;
    ModelBase& operator=(const ModelBase&) = default;

    /// Makes `isSet` true for good.
    void markSet() { m_isSet = true; }

    /// Notes what `fromJson` is given, before it reads it.
    void noteSource(const web::json::value& val, bool fits)
    {
        m_source = val.is_null() ? Source::kNull : fits ? Source::kFitting : Source::kMisfit;
    }

private:
    enum class Source : uint8_t { kNothing, kFitting, kNull, kMisfit };

    bool m_isSet = false;
    Source m_source = Source::kNothing;
};

template <detail::Model T>
web::json::value ModelBase::toJson(const std::shared_ptr<T>& model)
{
    return model ? model->toJson() : web::json::value::null();
}

template <typename E>
web::json::value ModelBase::toJson(const std::vector<E>& list)
{
    std::vector<web::json::value> elements;
    elements.reserve(list.size());
    for (const E& item : list)
        elements.push_back(toJson(item));
    return web::json::value::array(std::move(elements));
}

template <typename E>
web::json::value ModelBase::toJson(const std::map<utility::string_t, E>& map)
{
    web::json::value members;
    for (const auto& [key, item] : map)
        members[key] = toJson(item);
    return members;
}

template <detail::JsonSource Json, detail::Model T>
bool ModelBase::fromJson(Json&& val, std::shared_ptr<T>& model)
{
    if (!model)
        model = std::make_shared<T>();
    return model->fromJson(std::forward<Json>(val));
}

template <detail::JsonSource Json, typename E>
bool ModelBase::fromJson(Json&& val, std::vector<E>& list)
{
    if (!val.is_array())
        return false;
    if (list.empty())
        list.reserve(val.size());
    bool fitted = true;
    for (auto& element : val.as_array()) {
        E item{};
        fitted &= fromJson(detail::HandOn<Json>(element), item);
        list.push_back(std::move(item));
    }
    return fitted;
}

template <detail::JsonSource Json, typename E>
bool ModelBase::fromJson(Json&& val, std::map<utility::string_t, E>& map)
{
    if (!val.is_object())
        return false;
    bool fitted = true;
    for (auto& [key, member] : val.as_object()) {
        E item{};
        fitted &= fromJson(detail::HandOn<Json>(member), item);
        if constexpr (std::same_as<Json, web::json::value>)
            map.try_emplace(map.end(), std::move(key), std::move(item));
        else
            map.try_emplace(map.end(), key, std::move(item));
    }
    return fitted;
}

template <detail::Model T>
bool ModelBase::fromString(const utility::string_t& text, std::shared_ptr<T>& model)
{
    if (!model)
        model = std::make_shared<T>();
    return model->fromJson(detail::ParseJson(text));
}

template <detail::NotText T>
std::shared_ptr<HttpContent> ModelBase::toHttpContent(const utility::string_t& name, const T& value,
                                                      const utility::string_t& contentType)
{
    if constexpr (requires { typename T::element_type; }) {
        if (!value)
            return std::make_shared<HttpContent>();
    }
    if constexpr (requires { toString(value); })
        return toHttpContent(name, toString(value), contentType);
    else
        return toHttpContent(name, toJson(value).serialize(), contentType);
}

template <typename T>
bool ModelBase::fromHttpContent(std::shared_ptr<HttpContent> part, T& out)
{
    return part && fromString(toString(part), out);
}

template <typename E>
bool ModelBase::fromHttpContent(std::shared_ptr<HttpContent> part, std::vector<E>& list)
{
    return !part || fromJson(detail::ParseJson(toString(part)), list);
}

template <typename E>
bool ModelBase::fromHttpContent(std::shared_ptr<HttpContent> part, std::map<utility::string_t, E>& map)
{
    if (!part)
        return true;
    auto members = detail::ParseJson(toString(part));
    // An empty map is written as null.
    return members.is_null() || fromJson(std::move(members), map);
}

} // namespace quendal::kvx::client::model
