#include "foundation/client_string.h"
#include "foundation/environments.h"

#include <qel/api/exceptions.h>
#include <qel/kvx/endpoints.h>
#include <qel/kvx/schemas.h>
#include <qel/kvx/string_util.h>

#include <cpprest/base_uri.h>

#include <stdexcept>

namespace QEL::KVXUtil {

const std::wstring DevEndPoint = L"https://" KVX_STAGING_HOST "/exchange-dev";
const std::wstring StgEndPoint = L"https://" KVX_STAGING_HOST "/exchange";
const std::wstring ProdEndPoint = L"https://" KVX_PRODUCTION_HOST "/exchange";
const std::wstring XQndUserId = L"x-qnd-user-id";

const std::wstring StgAuthenticationUrl = L"https://" KVX_STAGING_HOST "/authentication/v1/authenticate";
const std::wstring ProdAuthenticationUrl = L"https://" KVX_PRODUCTION_HOST "/authentication/v1/authenticate";

namespace {

constexpr size_t kSegmentsWithoutId = 3;
constexpr size_t kSegmentsWithId = 5;

[[noreturn]] void ThrowInvalidUrl()
{
    throw GeneralException("Invalid KVX exchange URL");
}

const std::wstring& EndPointOfUrl(const std::wstring& url)
{
    return EndPointFor(URLFrom(url));
}

std::wstring FiltersOfUrl(const web::uri& url)
{
    const auto parameters = web::uri::split_query(url.query());
    const auto filters = parameters.find("filters");
    if (filters == parameters.end() || filters->second.empty())
        ThrowInvalidUrl();
    return FromClientString(filters->second);
}

std::wstring ExchangeIdOfUrl(const web::uri& url)
{
    const auto segments = web::uri::split_path(url.path());
    if (segments.size() == kSegmentsWithoutId)
        return {};
    if (segments.size() != kSegmentsWithId)
        ThrowInvalidUrl();
    return FromClientString(segments.back());
}

} // namespace

const std::wstring& EndPointFor(CloudEnvironmentEnum environment)
{
    switch (environment) {
    case Dev:
        return DevEndPoint;
    case Stg:
        return StgEndPoint;
    case Prod:
        return ProdEndPoint;
    }
    throw GeneralException("Unknown KVX environment");
}

std::wstring GetExchangesUrl(CloudEnvironmentEnum environment, const std::wstring& fileUrn)
{
    return EndPointFor(environment) + L"/v1/exchanges?filters=attribute." +
           Schemas::PropertyKey::ExchangeFileUrn + L"==" + fileUrn;
}

std::tuple<std::wstring, std::wstring> ParseExchangeUrl(const std::wstring& url)
{
    return {EndPointOfUrl(url), FiltersOfUrl(ToClientString(url))};
}

std::tuple<std::wstring, std::wstring, std::wstring> ParseGetExchangeUrl(const std::wstring& url)
{
    const std::wstring& endPoint = EndPointOfUrl(url);
    const web::uri parsed(ToClientString(url));
    return {endPoint, ExchangeIdOfUrl(parsed), FiltersOfUrl(parsed)};
}

CloudEnvironmentEnum URLFrom(const std::wstring& url)
{
    // The staging endpoint is a prefix of the development one, so it comes last.
    for (const auto environment : {Prod, Dev, Stg}) {
        if (url.starts_with(EndPointFor(environment)))
            return environment;
    }
    ThrowInvalidUrl();
}

bool Validate(const UTF16String& url)
{
    try {
        return web::uri::validate(KVXStringUtil::ToString(url));
    } catch (const std::range_error&) {
        return false; // text that is not Unicode is no URI either
    }
}

} // namespace QEL::KVXUtil
