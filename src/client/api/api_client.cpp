#include "client/media_types.h"

#include <quendal/kvx/client/api/api_client.h>
#include <quendal/kvx/client/api/api_configuration.h>
#include <quendal/kvx/client/model/model_base.h>

#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace quendal::kvx::client::api {
namespace {

using model::ModelBase;
using web::http::http_request;
using Fields = std::map<utility::string_t, utility::string_t>;
using Files = std::map<utility::string_t, std::shared_ptr<model::HttpContent>>;

template <typename T>
utility::string_t FixedText(T value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(std::numeric_limits<T>::digits10) << value;
    return std::move(stream).str();
}

void CheckBodyArguments(bool hasBody, const Fields& form, const Files& files,
                        const utility::string_t& contentType)
{
    constexpr int kBadRequest = web::http::status_codes::BadRequest;
    if (hasBody && !form.empty())
        throw ApiException(kBadRequest, "Cannot have body and form params");
    if (hasBody && !files.empty())
        throw ApiException(kBadRequest, "Cannot have body and file params");
    if (!files.empty() && contentType != kMultipartForm)
        throw ApiException(kBadRequest,
                           "Operations with file parameters must be called with multipart/form-data");
}

web::uri_builder WithQuery(web::uri_builder builder, const Fields& query)
{
    for (const auto& [name, value] : query)
        builder.append_query(name, value);
    return builder;
}

// The overloads of `set_body` for text add a charset to the type, and cast a stream of `char` to one of
// bytes, which is undefined behaviour.
void SetBytes(http_request& request, std::string_view text, const utility::string_t& contentType)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    request.set_body(concurrency::streams::bytestream::open_istream(std::move(bytes)), text.size(),
                     contentType);
}

void SetBody(http_request& request, model::IHttpBody& body, const utility::string_t& contentType)
{
    std::ostringstream stream;
    body.writeTo(stream);
    SetBytes(request, stream.view(), contentType);
}

void SetMultipartBody(http_request& request, const Fields& form, const Files& files)
{
    model::MultipartFormData body;
    for (const auto& [name, value] : form)
        body.add(ModelBase::toHttpContent(name, value, utility::string_t()));
    for (const auto& [name, file] : files)
        body.add(ModelBase::toHttpContent(name, file));
    SetBody(request, body, kMultipartForm + ("; boundary=" + body.getBoundary()));
}

void SetFormBody(http_request& request, const Fields& form, const utility::string_t& contentType)
{
    if (contentType == kJson)
        SetBytes(request, ModelBase::toJson(form).serialize(), kJson);
    else
        SetBytes(request, WithQuery({}, form).query(),
                 kUrlEncodedForm + utility::string_t("; charset=utf-8"));
}

} // namespace

ApiClient::ApiClient(std::shared_ptr<const ApiConfiguration> configuration)
    : m_configuration(std::move(configuration))
{}

ApiClient::~ApiClient() = default;

std::shared_ptr<const ApiConfiguration> ApiClient::getConfiguration() const
{
    return m_configuration;
}

void ApiClient::setConfiguration(std::shared_ptr<const ApiConfiguration> configuration)
{
    m_configuration = std::move(configuration);
}

const ApiClient::ResponseHandler& ApiClient::getResponseHandler() const
{
    return m_responseHandler;
}

void ApiClient::setResponseHandler(const ResponseHandler& handler)
{
    m_responseHandler = handler;
}

utility::string_t ApiClient::parameterToString(utility::string_t value)
{
    return value;
}

utility::string_t ApiClient::parameterToString(int32_t value)
{
    return std::to_string(value);
}

utility::string_t ApiClient::parameterToString(int64_t value)
{
    return std::to_string(value);
}

utility::string_t ApiClient::parameterToString(float value)
{
    return FixedText(value);
}

utility::string_t ApiClient::parameterToString(double value)
{
    return FixedText(value);
}

utility::string_t ApiClient::parameterToString(bool value)
{
    return value ? "true" : "false";
}

utility::string_t ApiClient::parameterToString(const utility::datetime& value)
{
    return ModelBase::toString(value);
}

pplx::task<web::http::http_response>
ApiClient::callApi(const utility::string_t& path, const utility::string_t& method, const Fields& queryParams,
                   const std::shared_ptr<model::IHttpBody> postBody, const Fields& headerParams,
                   const Fields& formParams, const Files& fileParams,
                   const utility::string_t& contentType) const
{
    CheckBodyArguments(postBody != nullptr, formParams, fileParams, contentType);
    web::http::client::http_client client(m_configuration->getBaseUrl(), m_configuration->getHttpConfig());

    http_request request(method);
    for (const auto& [name, value] : headerParams)
        request.headers().add(name, value);
    if (!request.headers().has(web::http::header_names::user_agent))
        request.headers().add(web::http::header_names::user_agent, m_configuration->getUserAgent());

    if (!fileParams.empty())
        SetMultipartBody(request, formParams, fileParams);
    else if (postBody)
        SetBody(request, *postBody, contentType);
    else if (!formParams.empty())
        SetFormBody(request, formParams, contentType);

    request.set_request_uri(WithQuery(web::uri(path), queryParams).to_uri());
    return client.request(request);
}

} // namespace quendal::kvx::client::api
