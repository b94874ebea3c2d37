#include "client/media_types.h"
#include "client/model/parts.h"

#include <quendal/kvx/client/model/free_form.h>

namespace quendal::kvx::client::model {
namespace {

constexpr char kObjectPart[] = "object";
constexpr char kValuePart[] = "json";

} // namespace

web::json::value Object::toJson() const
{
    return m_json;
}

bool Object::fromJson(const web::json::value& val)
{
    return fromJson(web::json::value(val));
}

bool Object::fromJson(web::json::value&& val)
{
    noteSource(val, val.is_object());
    if (val.is_object()) {
        m_json = std::move(val);
        markSet();
    }
    return isSet();
}

void Object::toMultipart(std::shared_ptr<MultipartFormData> multipart, const utility::string_t& prefix) const
{
    multipart->add(toHttpContent(PartName(prefix, kObjectPart), m_json, kJson));
}

bool Object::fromMultipart(std::shared_ptr<MultipartFormData> multipart, const utility::string_t& prefix)
{
    if (fromHttpContent(multipart->getContent(PartName(prefix, kObjectPart)), m_json))
        markSet();
    return isSet();
}

web::json::value Object::getValue(const utility::string_t& key) const
{
    return m_json.at(key);
}

void Object::setValue(const utility::string_t& key, const web::json::value& value)
{
    if (value.is_null())
        return;
    // Copied first: `value` may be one of the members, which adding a key moves.
    web::json::value copy = value;
    m_json[key] = std::move(copy);
    markSet();
}

web::json::value Value::toJson() const
{
    return m_json;
}

bool Value::fromJson(const web::json::value& val)
{
    return fromJson(web::json::value(val));
}

bool Value::fromJson(web::json::value&& val)
{
    noteSource(val, true);
    m_json = std::move(val);
    markSet();
    return true;
}

void Value::toMultipart(std::shared_ptr<MultipartFormData> multipart, const utility::string_t& prefix) const
{
    multipart->add(toHttpContent(PartName(prefix, kValuePart), m_json, kJson));
}

bool Value::fromMultipart(std::shared_ptr<MultipartFormData> multipart, const utility::string_t& prefix)
{
    if (fromHttpContent(multipart->getContent(PartName(prefix, kValuePart)), m_json))
        markSet();
    return isSet();
}

} // namespace quendal::kvx::client::model
