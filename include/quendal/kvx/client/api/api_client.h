#pragma once

#include <qel/kvx/export.h>
#include <quendal/kvx/client/api/api_exception.h>
#include <quendal/kvx/client/model/http_body.h>

#include <cpprest/http_msg.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace quendal::kvx::client::api {

class ApiConfiguration;

/// Builds and sends requests. It keeps nothing between them, and never retries or logs.
///
/// Many threads may use one client at once, as long as none replaces its configuration or its handler.
///
/// An operation of `AssetsApi` or `ExchangesApi` throws at once if its request cannot be built. Otherwise
/// its task keeps the client alive, and either yields a model, never null, or fails with
/// - `ApiException`, holding the body, for a status of 400 or more or, as 500, for a wrong content type;
/// - `web::http::http_exception` if the connection fails, times out or ends before the body does;
/// - `web::json::json_exception` if the body is not JSON.
class QEL_KVX_API ApiClient {
public:
    /// Sees the status and headers of a response.
    using ResponseHandler = std::function<void(web::http::status_code, const web::http::http_headers&)>;

    /// The configuration must be set, here or later, before the first request.
    explicit ApiClient(std::shared_ptr<const ApiConfiguration> configuration = nullptr);
    virtual ~ApiClient();

    /// The configuration, which each request reads anew.
    std::shared_ptr<const ApiConfiguration> getConfiguration() const;
    void setConfiguration(std::shared_ptr<const ApiConfiguration> configuration);

    /// The operations call the handler once for each response, before they look at it. It runs on
    /// cpprestsdk's pool and must not block. What it throws fails the operation's task.
    const ResponseHandler& getResponseHandler() const;
    void setResponseHandler(const ResponseHandler& handler);

    /// The text of a parameter, not yet encoded. A `float` has 6 decimals, a `double` 15, a `bool` is
    /// "true" or "false", and a date is ISO 8601.
    /// @{
    static utility::string_t parameterToString(utility::string_t value);
    static utility::string_t parameterToString(int32_t value);
    static utility::string_t parameterToString(int64_t value);
    static utility::string_t parameterToString(float value);
    static utility::string_t parameterToString(double value);
    static utility::string_t parameterToString(bool value);
    static utility::string_t parameterToString(const utility::datetime& value);
    /// @}

    /// Sends one request on a connection of its own, and yields the response whatever its status.
    ///
    /// `path` must be encoded already; the query is encoded here. The configuration's default headers are
    /// not added. The body is the files with the form fields as multipart, or `postBody`, or the form
    /// fields alone: as JSON if `contentType` is "application/json", else URL-encoded.
    ///
    /// Throws `ApiException` 400 for a body beside form fields or files, and for files whose `contentType`
    /// is not "multipart/form-data". Throws `web::uri_exception` for an invalid base URL or path.
    pplx::task<web::http::http_response>
    callApi(const utility::string_t& path, const utility::string_t& method,
            const std::map<utility::string_t, utility::string_t>& queryParams,
            const std::shared_ptr<model::IHttpBody> postBody,
            const std::map<utility::string_t, utility::string_t>& headerParams,
            const std::map<utility::string_t, utility::string_t>& formParams,
            const std::map<utility::string_t, std::shared_ptr<model::HttpContent>>& fileParams,
            const utility::string_t& contentType) const;

private:
    ResponseHandler m_responseHandler;
    std::shared_ptr<const ApiConfiguration> m_configuration;
};

} // namespace quendal::kvx::client::api
