#include <quendal/kvx/client/api/api_configuration.h>

namespace quendal::kvx::client::api {

ApiConfiguration::ApiConfiguration() = default;
ApiConfiguration::ApiConfiguration(const ApiConfiguration& other) = default;
ApiConfiguration& ApiConfiguration::operator=(const ApiConfiguration& other) = default;
ApiConfiguration::~ApiConfiguration() = default;

utility::string_t ApiConfiguration::getBaseUrl() const
{
    return m_baseUrl;
}

void ApiConfiguration::setBaseUrl(utility::string_t baseUrl)
{
    m_baseUrl = std::move(baseUrl);
}

std::map<utility::string_t, utility::string_t>& ApiConfiguration::getDefaultHeaders()
{
    return m_defaultHeaders;
}

const std::map<utility::string_t, utility::string_t>& ApiConfiguration::getDefaultHeaders() const
{
    return m_defaultHeaders;
}

const web::http::client::http_client_config& ApiConfiguration::getHttpConfig() const
{
    return m_httpConfig;
}

void ApiConfiguration::setHttpConfig(const web::http::client::http_client_config& httpConfig)
{
    m_httpConfig = httpConfig;
}

utility::string_t ApiConfiguration::getUserAgent() const
{
    return m_userAgent;
}

void ApiConfiguration::setUserAgent(utility::string_t userAgent)
{
    m_userAgent = std::move(userAgent);
}

utility::string_t ApiConfiguration::getApiKey(const utility::string_t& prefix) const
{
    const auto found = m_apiKeys.find(prefix);
    return found == m_apiKeys.end() ? utility::string_t() : found->second;
}

void ApiConfiguration::setApiKey(const utility::string_t& prefix, const utility::string_t& apiKey)
{
    m_apiKeys[prefix] = apiKey;
}

} // namespace quendal::kvx::client::api
