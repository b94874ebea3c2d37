#pragma once

#include <qel/kvx/export.h>

#include <cpprest/http_client.h>

#include <map>

namespace quendal::kvx::client::api {

/// What all requests of a client share. It has no lock: do not change it while a request is being built.
class QEL_KVX_API ApiConfiguration {
public:
    ApiConfiguration();
    ApiConfiguration(const ApiConfiguration& other);
    ApiConfiguration& operator=(const ApiConfiguration& other);
    virtual ~ApiConfiguration();

    /// Scheme, host and optional path prefix of the service. It is not checked until a request is made.
    utility::string_t getBaseUrl() const;
    void setBaseUrl(utility::string_t baseUrl);

    /// The headers that every operation sends.
    std::map<utility::string_t, utility::string_t>& getDefaultHeaders();
    const std::map<utility::string_t, utility::string_t>& getDefaultHeaders() const;

    /// The settings of each request's HTTP client. By default a request times out after 30 seconds.
    const web::http::client::http_client_config& getHttpConfig() const;
    void setHttpConfig(const web::http::client::http_client_config& httpConfig);

    /// The User-Agent of requests that name none; empty by default.
    utility::string_t getUserAgent() const;
    void setUserAgent(utility::string_t userAgent);

    /// The key kept under exactly this prefix, or an empty string. Keys are never sent.
    utility::string_t getApiKey(const utility::string_t& prefix) const;
    void setApiKey(const utility::string_t& prefix, const utility::string_t& apiKey);

private:
    utility::string_t m_baseUrl;
    std::map<utility::string_t, utility::string_t> m_defaultHeaders;
    std::map<utility::string_t, utility::string_t> m_apiKeys;
    web::http::client::http_client_config m_httpConfig;
    utility::string_t m_userAgent;
};

} // namespace quendal::kvx::client::api
