/*
 * Converts single values between C++ types and three carriers: JSON values, plain text and
 * multipart parts. The readers return whether the value fitted. From JSON, a misfit also
 * overwrites a boolean, number or string with a fallback, so the result has to be checked before
 * the output is used. Dates travel as ISO 8601 text. Binary content is base64 inside JSON but raw
 * bytes as text, and a part is read by turning it into text first.
 */
#include "client/model/parts.h"
#include "client/utf8.h"

#include <quendal/kvx/client/model/model_base.h>

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace quendal::kvx::client::model {
namespace {

constexpr char kDispositionKey[] = "ContentDisposition";
constexpr char kContentTypeKey[] = "ContentType";
constexpr char kFileNameKey[] = "FileName";
constexpr char kDataKey[] = "InputStream";

// A number written as 1e3 is held as a double and passes by the bound, while 9223372036854775808
// is integral but one too large for int64 and fails.
bool FitsInt64(const web::json::number& number)
{
    // -2^63 is left out because the integers just below the range are parsed to it.
    constexpr double kBound = 0x1p63;
    return number.is_integral() ? number.is_int64() : std::abs(number.to_double()) < kBound;
}

utility::datetime ParseDate(const utility::string_t& text)
{
    return utility::datetime::from_string(text, utility::datetime::ISO_8601);
}

// The classic locale keeps the text the same on every machine: 1234567 gets no digit grouping and
// 1.5 keeps its point. A boolean becomes 1 or 0.
template <typename T>
utility::string_t Insert(T value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << value;
    return std::move(stream).str();
}

// Reads what `Insert` writes, under the same locale. A failed read can still change `out`:
// "3000000000" into an int32_t returns false and leaves 2147483647, while empty text leaves `out`
// as it was.
template <typename T>
bool Extract(const utility::string_t& text, T& out)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> out;
    return !stream.fail();
}

} // namespace

// The check runs before the parser, since afterwards the bad bytes would already sit inside the
// strings of the value. Text that is no JSON also ends in a `json_exception`, thrown by the
// parser, so callers have one type to catch.
web::json::value detail::ParseJson(const utility::string_t& text)
{
    // cpprestsdk's parser passes any bytes through, and an escaped low surrogate without its high one.
    if (!IsUnicodeJson(text))
        throw web::json::json_exception("JSON text is no UTF-8, or escapes a broken surrogate pair");
    return web::json::value::parse(text);
}

ModelBase::~ModelBase() = default;

// Falls back to copying: the const overload cannot move anything out of `val`.
bool ModelBase::fromJson(web::json::value&& val)
{
    return fromJson(std::as_const(val));
}

bool ModelBase::isSet() const
{
    return m_isSet;
}

web::json::value ModelBase::toJson(bool value)
{
    return web::json::value::boolean(value);
}

web::json::value ModelBase::toJson(int32_t value)
{
    return web::json::value::number(value);
}

web::json::value ModelBase::toJson(int64_t value)
{
    return web::json::value::number(value);
}

// Widening is exact, so the digits of the float's true value show up: 0.1f becomes about
// 0.1000000015, not 0.1.
web::json::value ModelBase::toJson(float value)
{
    return web::json::value::number(static_cast<double>(value));
}

web::json::value ModelBase::toJson(double value)
{
    return web::json::value::number(value);
}

web::json::value ModelBase::toJson(const utility::string_t& value)
{
    return web::json::value::string(value);
}

web::json::value ModelBase::toJson(const utility::datetime& value)
{
    return toJson(toString(value));
}

web::json::value ModelBase::toJson(const web::json::value& value)
{
    return value;
}

// A null part gives JSON null, because `members` only turns into an object at the first
// assignment. A part that exists gets all four keys, even for empty texts. Its name is not among
// them, so a reader has to get it from elsewhere.
web::json::value ModelBase::toJson(const std::shared_ptr<HttpContent>& part)
{
    web::json::value members;
    if (part) {
        members[kDispositionKey] = toJson(part->getContentDisposition());
        members[kContentTypeKey] = toJson(part->getContentType());
        members[kFileNameKey] = toJson(part->getFileName());
        members[kDataKey] = toJson(toBase64(part->getData()));
    }
    return members;
}

// The type is tested first because `as_bool` throws on other types. A misfit sets `out` to false.
bool ModelBase::fromJson(const web::json::value& val, bool& out)
{
    out = val.is_boolean() && val.as_bool();
    return val.is_boolean();
}

bool ModelBase::fromJson(const web::json::value& val, int32_t& out)
{
    // The order matters: `as_number` throws on a value that is no number. 3000000000 is out of
    // range and gives 0 and false, and 5.0 is refused too, as it is held as a double.
    const bool fits = val.is_integer() && val.as_number().is_int32();
    out = fits ? val.as_number().to_int32() : 0;
    return fits;
}

bool ModelBase::fromJson(const web::json::value& val, int64_t& out)
{
    const bool fits = val.is_number() && FitsInt64(val.as_number());
    out = fits ? val.as_number().to_int64() : 0;
    return fits;
}

bool ModelBase::fromJson(const web::json::value& val, float& out)
{
    double wide = 0;
    const bool fits = fromJson(val, wide);
    out = static_cast<float>(wide);
    return fits;
}

// NaN marks a misfit, since 0 could be a real value. The float overload passes it on.
bool ModelBase::fromJson(const web::json::value& val, double& out)
{
    out = val.is_number() ? val.as_double() : std::numeric_limits<double>::quiet_NaN();
    return val.is_number();
}

bool ModelBase::fromJson(const web::json::value& val, utility::string_t& out)
{
    const bool fits = val.is_string();
    out = fits ? val.as_string() : utility::string_t();
    return fits;
}

// Null gives an uninitialised date and false, as does text that is no date. A value that is
// neither null nor a string makes `as_string` throw.
bool ModelBase::fromJson(const web::json::value& val, utility::datetime& out)
{
    out = val.is_null() ? utility::datetime() : ParseDate(val.as_string());
    return out.is_initialized();
}

// Takes a value of whatever type. JSON null is copied as well but reported as not fitting.
bool ModelBase::fromJson(const web::json::value& val, web::json::value& out)
{
    out = val;
    return !out.is_null();
}

// Fills a part that the caller has made and fails on a null one. Keys that are absent leave their
// fields as they were and do not count as misfits.
bool ModelBase::fromJson(const web::json::value& val, std::shared_ptr<HttpContent>& part)
{
    if (!part)
        return false;
    bool fitted = true;
    // Once a text has failed to fit, the later keys are no longer read and their setters get an
    // empty text, so a false result means that the part is only partly filled.
    const auto textOf = [&](const char* key) {
        utility::string_t text;
        fitted = fitted && fromJson(val.at(key), text);
        return text;
    };
    if (val.has_field(kDispositionKey))
        part->setContentDisposition(textOf(kDispositionKey));
    if (val.has_field(kContentTypeKey))
        part->setContentType(textOf(kContentTypeKey));
    if (val.has_field(kFileNameKey))
        part->setFileName(textOf(kFileNameKey));
    if (val.has_field(kDataKey))
        part->setData(fromBase64(textOf(kDataKey)));
    return fitted;
}

utility::string_t ModelBase::toString(bool value)
{
    return Insert(value);
}

utility::string_t ModelBase::toString(int32_t value)
{
    return Insert(value);
}

utility::string_t ModelBase::toString(int64_t value)
{
    return Insert(value);
}

utility::string_t ModelBase::toString(float value)
{
    return Insert(value);
}

utility::string_t ModelBase::toString(double value)
{
    return Insert(value);
}

utility::string_t ModelBase::toString(const utility::string_t& value)
{
    return value;
}

utility::string_t ModelBase::toString(const utility::datetime& value)
{
    return value.to_string(utility::datetime::ISO_8601);
}

utility::string_t ModelBase::toString(const web::json::value& value)
{
    return value.serialize();
}

utility::string_t ModelBase::toString(const std::shared_ptr<HttpContent>& part)
{
    return part ? ReadAll(part->getData()) : utility::string_t();
}

bool ModelBase::fromString(const utility::string_t& text, bool& out)
{
    return Extract(text, out);
}

bool ModelBase::fromString(const utility::string_t& text, int32_t& out)
{
    return Extract(text, out);
}

bool ModelBase::fromString(const utility::string_t& text, int64_t& out)
{
    return Extract(text, out);
}

bool ModelBase::fromString(const utility::string_t& text, float& out)
{
    return Extract(text, out);
}

bool ModelBase::fromString(const utility::string_t& text, double& out)
{
    return Extract(text, out);
}

bool ModelBase::fromString(const utility::string_t& text, utility::string_t& out)
{
    Extract(text, out);
    return true;
}

// Leaves `out` alone when the text is no date, unlike the JSON overload, which overwrites it.
bool ModelBase::fromString(const utility::string_t& text, utility::datetime& out)
{
    const utility::datetime date = ParseDate(text);
    if (date.is_initialized())
        out = date;
    return date.is_initialized();
}

// The text "null" parses but returns false, and text that does not parse throws instead of
// returning.
bool ModelBase::fromString(const utility::string_t& text, web::json::value& out)
{
    out = detail::ParseJson(text);
    return !out.is_null();
}

// Creates the part if there is none. One that exists gets new data and keeps its name, type and
// disposition.
bool ModelBase::fromString(const utility::string_t& text, std::shared_ptr<HttpContent>& part)
{
    if (!part)
        part = std::make_shared<HttpContent>();
    part->setData(std::make_shared<std::stringstream>(text));
    return true;
}

std::shared_ptr<HttpContent> ModelBase::toHttpContent(const utility::string_t& name,
                                                      const utility::string_t& value,
                                                      const utility::string_t& contentType)
{
    auto part = std::make_shared<HttpContent>();
    part->setName(name);
    part->setContentDisposition("form-data");
    part->setContentType(contentType);
    part->setData(std::make_shared<std::stringstream>(value));
    return part;
}

// Gives the content a new name in a new part, so `value` itself is not renamed. A null `value`
// gives a part with no name and no data.
std::shared_ptr<HttpContent> ModelBase::toHttpContent(const utility::string_t& name,
                                                      const std::shared_ptr<HttpContent>& value)
{
    auto part = std::make_shared<HttpContent>();
    if (!value)
        return part;
    // Through the getters, which a subclass may override.
    part->setName(name);
    part->setContentDisposition(value->getContentDisposition());
    part->setContentType(value->getContentType());
    part->setFileName(value->getFileName());
    // Both parts now share one stream and its read position. Reading them in turn works because
    // `ReadAll` rewinds, but they must not be read at the same time.
    part->setData(value->getData());
    return part;
}

bool ModelBase::fromHttpContent(std::shared_ptr<HttpContent> part, utility::string_t& out)
{
    if (!part)
        return false;
    out = toString(part);
    return true;
}

// A null part leaves `out` alone, but data that is no date overwrites it with an uninitialised
// one.
bool ModelBase::fromHttpContent(std::shared_ptr<HttpContent> part, utility::datetime& out)
{
    if (!part)
        return false;
    out = ParseDate(toString(part));
    return out.is_initialized();
}

} // namespace quendal::kvx::client::model
