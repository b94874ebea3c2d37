#pragma once

#include <quendal/kvx/client/model/model_base.h>

namespace quendal::kvx::client::model {

/// A JSON object whose members the service does not fix, such as the data of a component. It starts as {}.
class QEL_KVX_API Object final : public ModelBase {
public:
    void validate() override {}

    /// A deep copy of the held JSON.
    web::json::value toJson() const override;

    /// Takes in a JSON object and ignores anything else. Returns `isSet()`.
    /// @{
    bool fromJson(const web::json::value& val) override;
    bool fromJson(web::json::value&& val) override;
    /// @}

    /// The held JSON travels as the one part "object". Reading takes any JSON and returns `isSet()`.
    /// @{
    void toMultipart(std::shared_ptr<MultipartFormData> multipart,
                     const utility::string_t& prefix) const override;
    bool fromMultipart(std::shared_ptr<MultipartFormData> multipart,
                       const utility::string_t& prefix) override;
    /// @}

    /// The held JSON itself, for reading without a copy.
    const web::json::value& json() const { return m_json; }

    /// A copy of one member. Throws `web::json::json_exception` if there is none.
    web::json::value getValue(const utility::string_t& key) const;

    /// Adds or replaces one member. JSON null is ignored.
    void setValue(const utility::string_t& key, const web::json::value& value);

private:
    web::json::value m_json = web::json::value::object();
};

/// Free-form objects by name.
using ObjectMap = std::map<utility::string_t, std::shared_ptr<Object>>;

/// One JSON value of any type. It starts as null.
class QEL_KVX_API Value final : public ModelBase {
public:
    void validate() override {}

    /// A deep copy of the held JSON.
    web::json::value toJson() const override;

    /// Takes in any JSON, null included, and returns true.
    /// @{
    bool fromJson(const web::json::value& val) override;
    bool fromJson(web::json::value&& val) override;
    /// @}

    /// The held JSON travels as the one part "json". Reading returns `isSet()`; null does not set it.
    /// @{
    void toMultipart(std::shared_ptr<MultipartFormData> multipart,
                     const utility::string_t& prefix) const override;
    bool fromMultipart(std::shared_ptr<MultipartFormData> multipart,
                       const utility::string_t& prefix) override;
    /// @}

private:
    web::json::value m_json;
};

} // namespace quendal::kvx::client::model
