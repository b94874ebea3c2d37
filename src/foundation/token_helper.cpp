#include "foundation/client_string.h"
#include "foundation/environments.h"
#include "foundation/json_path.h"

#include <qel/api/exceptions.h>
#include <qel/api/util.h>
#include <qel/kvx/string_util.h>
#include <qel/kvx/token_helper.h>

#include <cpprest/http_client.h>

namespace QEL {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

constexpr seconds kDefaultLifetime{3600};
constexpr seconds kRenewalMargin{60};
constexpr size_t kVariableBufferSize = 260;

/// Empty when the variable is missing or too long.
UTF8String EnvironmentVariable(const std::string& name)
{
    char value[kVariableBufferSize] = {};
    return SafeString::getenv_sf(value, sizeof value, name.c_str()) == 0 ? value : "";
}

utility::string_t FormValue(const std::wstring& text)
{
    return web::uri::encode_data_string(ToClientString(text));
}

web::http::http_request TokenRequest(const std::wstring& clientId, const std::wstring& clientSecret)
{
    const utility::string_t form =
        "client_id=" + FormValue(clientId) + "&client_secret=" + FormValue(clientSecret) +
        "&grant_type=client_credentials&scope=code:all%20data:write%20data:read%20bucket:create%20"
        "bucket:delete%20bucket:read%20account:write%20data:search";
    web::http::http_request request(web::http::methods::POST);
    // As bytes, because the overload for text has undefined behaviour.
    request.set_body(std::vector<unsigned char>(form.begin(), form.end()));
    request.headers().set_content_type("application/x-www-form-urlencoded");
    return request;
}

const web::json::value& RequiredMember(const web::json::value& reply, const utility::string_t& key)
{
    const web::json::value* member = FindMember(&reply, key);
    if (!member)
        throw GeneralException(KVXStringUtil::ToAString("Cannot find " + key + " in http_response!"));
    return *member;
}

seconds LifetimeFrom(const web::json::value& expiresIn)
{
    if (!expiresIn.is_number())
        return kDefaultLifetime;
    const std::chrono::duration<double> lifetime(expiresIn.as_double());
    if (lifetime >= seconds::max())
        return seconds::max();
    return lifetime > seconds::zero() ? std::chrono::duration_cast<seconds>(lifetime) : seconds::zero();
}

} // namespace

std::tuple<std::wstring, std::wstring>
KVXUtil::QueryCredentialFromEnvironmentVariable(CloudEnvironmentEnum environment)
{
    const std::string suffix = environment == Dev || environment == Stg ? "" : "_prod";
    const UTF8String id = EnvironmentVariable("vorla_client_id" + suffix);
    const UTF8String secret = EnvironmentVariable("vorla_client_secret" + suffix);
    if (id.IsEmpty() || secret.IsEmpty())
        throw GeneralException(
            "Cannot find vorla_client_id or vorla_client_secret in environment variables!");
    return {KVXStringUtil::ToKVXString(id), KVXStringUtil::ToKVXString(secret)};
}

std::tuple<UTF16String, seconds> KVXUtil::BearerTokenAndValidDuration(const std::wstring& authenticationUrl,
                                                                      const std::wstring& clientId,
                                                                      const std::wstring& clientSecret)
{
    web::http::client::http_client client(ToClientString(authenticationUrl));
    const web::http::http_response response = client.request(TokenRequest(clientId, clientSecret)).get();
    const web::json::value reply = response.extract_json().get();
    return {KVXStringUtil::ToWString(RequiredMember(reply, "access_token").as_string()),
            LifetimeFrom(RequiredMember(reply, "expires_in"))};
}

struct KVXTokenHelper::Impl {
    KVXUtil::CloudEnvironmentEnum environment = KVXUtil::Stg;
    UTF16String token;
    system_clock::time_point acquired;
    seconds lifetime = kDefaultLifetime;

    bool HoldsValidToken() const
    {
        // In whole seconds, because a huge lifetime does not fit the clock's ticks.
        const auto age = std::chrono::ceil<seconds>(system_clock::now() - acquired);
        return !token.IsEmpty() && age <= lifetime - kRenewalMargin;
    }

    void RenewToken()
    {
        using namespace KVXUtil;
        const auto [clientId, clientSecret] = QueryCredentialFromEnvironmentVariable(environment);
        const std::wstring& url = environment == Prod ? ProdAuthenticationUrl : StgAuthenticationUrl;
        const auto requested = system_clock::now();
        std::tie(token, lifetime) = BearerTokenAndValidDuration(url, clientId, clientSecret);
        acquired = requested;
    }
};

KVXTokenHelper::KVXTokenHelper() : m_impl(std::make_unique<Impl>()) {}

KVXTokenHelper::~KVXTokenHelper() = default;

UTF16String KVXTokenHelper::AccessToken() const
{
    if (!m_impl->HoldsValidToken())
        m_impl->RenewToken();
    return m_impl->token;
}

UTF16String KVXTokenHelper::UserId() const
{
    return KVXStringUtil::ToWString(EnvironmentVariable("vorla_user_id"));
}

KVXUtil::CloudEnvironmentEnum KVXTokenHelper::CloudEnvironment() const
{
    return m_impl->environment;
}

void KVXTokenHelper::SetCloudEnvironment(KVXUtil::CloudEnvironmentEnum environment)
{
    m_impl->environment = environment;
}

} // namespace QEL
