#include <quendal/kvx/client/api/api_exception.h>

namespace quendal::kvx::client::api {

ApiException::ApiException(int code, const utility::string_t& message, std::shared_ptr<std::istream> content)
    : http_exception(code, message), m_content(std::move(content))
{}

ApiException::ApiException(int code, const utility::string_t& message,
                           const std::map<utility::string_t, utility::string_t>& headers,
                           std::shared_ptr<std::istream> content)
    : http_exception(code, message), m_content(std::move(content)), m_headers(headers)
{}

std::shared_ptr<std::istream> ApiException::getContent() const
{
    return m_content;
}

std::map<utility::string_t, utility::string_t>& ApiException::getHeaders()
{
    return m_headers;
}

const std::map<utility::string_t, utility::string_t>& ApiException::getHeaders() const
{
    return m_headers;
}

} // namespace quendal::kvx::client::api
