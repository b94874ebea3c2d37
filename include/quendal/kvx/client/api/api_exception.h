#pragma once

#include <qel/kvx/export.h>

#include <cpprest/http_msg.h>

#include <istream>
#include <map>
#include <memory>

namespace quendal::kvx::client::api {

/// A malformed request, or an answer that cannot be used. `error_code().value()` is an HTTP status.
class QEL_KVX_API ApiException : public web::http::http_exception {
public:
    /// `what()` is the message as it stands. Copies of the exception share the content.
    /// @{
    ApiException(int code, const utility::string_t& message, std::shared_ptr<std::istream> content = nullptr);
    ApiException(int code, const utility::string_t& message,
                 const std::map<utility::string_t, utility::string_t>& headers,
                 std::shared_ptr<std::istream> content = nullptr);
    /// @}

    /// The body of the response, or null if there was no response.
    std::shared_ptr<std::istream> getContent() const;

    /// The headers given to the constructor.
    std::map<utility::string_t, utility::string_t>& getHeaders();
    const std::map<utility::string_t, utility::string_t>& getHeaders() const;

private:
    std::shared_ptr<std::istream> m_content;
    std::map<utility::string_t, utility::string_t> m_headers;
};

} // namespace quendal::kvx::client::api
