#include "client/api/operation.h"

#include "client/percent_encoding.h"

#include <quendal/kvx/client/api/api_configuration.h>

#include <sstream>

namespace quendal::kvx::client::api {
namespace {

using web::http::http_response;
using web::http::status_codes;

utility::string_t PathSegment(std::string_view value)
{
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                          "-._~!$&'()*+,;=:@";
    // A server or a proxy may remove the segments "." and "..", and so serve another resource.
    const bool onlyDots = !value.empty() && value.find_first_not_of('.') == std::string_view::npos;
    return PercentEncode(
        value, [&](char character) { return onlyDots || kAllowed.find(character) == kAllowed.npos; });
}

/// A task that fails once the body has arrived. Waiting for the body here would starve the pool that
/// delivers it.
pplx::task<utility::string_t> Reject(const OperationFrame& operation, const http_response& response, int code,
                                     const utility::string_t& reason)
{
    const auto message = "error calling " + utility::string_t(operation.name) + ": " + reason;
    return response.extract_utf8string(/*ignore_content_type=*/true)
        .then([code, message](std::string body) -> utility::string_t {
            throw ApiException(code, message, std::make_shared<std::stringstream>(std::move(body)));
        });
}

pplx::task<utility::string_t> checkResponse(const OperationFrame& operation, const ApiClient& client,
                                            const http_response& response)
{
    if (const auto& handler = client.getResponseHandler())
        handler(response.status_code(), response.headers());

    if (response.status_code() >= status_codes::BadRequest)
        return Reject(operation, response, response.status_code(), response.reason_phrase());

    const std::string_view expected = operation.responseType;
    const auto type = response.headers().find(web::http::header_names::content_type);
    if (type != response.headers().end() && type->second.find(expected) == utility::string_t::npos)
        return Reject(operation, response, status_codes::InternalError,
                      "unexpected response type: " + type->second);

    // cpprestsdk does not know that a change set is text.
    return response.extract_string(/*ignore_content_type=*/expected == kChangeSetJson);
}

} // namespace

utility::string_t ExchangePath(std::string_view collectionId, std::string_view exchangeId,
                               std::string_view resource)
{
    return "/v1/collections/" + PathSegment(collectionId) + "/exchanges/" + PathSegment(exchangeId) + "/" +
           utility::string_t(resource);
}

std::shared_ptr<model::IHttpBody> OperationFrame::RequiredBody(const char* parameter,
                                                               const model::ModelBase* argument) const
{
    if (!argument) {
        throw ApiException(status_codes::BadRequest, "Missing required parameter '" +
                                                         utility::string_t(parameter) + "' when calling " +
                                                         api + "->" + name);
    }
    return std::make_shared<model::JsonBody>(argument->toJson());
}

pplx::task<utility::string_t> OperationFrame::Send(const std::shared_ptr<const ApiClient>& client,
                                                   const web::http::method& method,
                                                   const utility::string_t& path, const Parameters& query,
                                                   std::shared_ptr<model::IHttpBody> body) const
{
    Parameters headers = client->getConfiguration()->getDefaultHeaders();
    headers[web::http::header_names::accept] = responseType;
    return client->callApi(path, method, query, std::move(body), headers, {}, {}, kJson)
        .then([operation = *this, client](const http_response& response) {
            return checkResponse(operation, *client, response);
        });
}

} // namespace quendal::kvx::client::api
