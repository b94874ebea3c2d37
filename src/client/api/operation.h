#pragma once

#include "client/media_types.h"

#include <quendal/kvx/client/api/api_client.h>
#include <quendal/kvx/client/model/model_base.h>

#include <string_view>

namespace quendal::kvx::client::api {

using Parameters = std::map<utility::string_t, utility::string_t>;

template <typename Response>
using Answer = pplx::task<std::shared_ptr<Response>>;

inline constexpr char kExchangesPath[] = "/v1/exchanges";

/// The path of a resource of one exchange. Whatever an id holds, it stays within its own segment.
utility::string_t ExchangePath(std::string_view collectionId, std::string_view exchangeId,
                               std::string_view resource);

/// The frame that all operations share, up to the text of the response. No step of it waits.
struct OperationFrame {
    const char* api;
    const char* name;
    const char* responseType;

    /// Throws `ApiException` 400 if the argument is null.
    std::shared_ptr<model::IHttpBody> RequiredBody(const char* parameter,
                                                   const model::ModelBase* argument) const;

    pplx::task<utility::string_t> Send(const std::shared_ptr<const ApiClient>& client,
                                       const web::http::method& method, const utility::string_t& path,
                                       const Parameters& query, std::shared_ptr<model::IHttpBody> body) const;
};

/// An operation whose answer is a `Response`.
template <typename Response>
struct Operation : OperationFrame {
    Answer<Response> Get(const std::shared_ptr<const ApiClient>& client, const utility::string_t& path,
                         const Parameters& query) const
    {
        return Send(client, web::http::methods::GET, path, query, nullptr).then(&parseResponse);
    }

    Answer<Response> Post(const std::shared_ptr<const ApiClient>& client, const utility::string_t& path,
                          const char* parameter,
                          const std::shared_ptr<const model::ModelBase>& argument) const
    {
        return Send(client, web::http::methods::POST, path, {}, RequiredBody(parameter, argument.get()))
            .then(&parseResponse);
    }

private:
    static std::shared_ptr<Response> parseResponse(const utility::string_t& text)
    {
        auto response = std::make_shared<Response>();
        // One value of the wrong type does not cost the caller the whole answer.
        response->fromJson(model::detail::ParseJson(text));
        return response;
    }
};

} // namespace quendal::kvx::client::api
