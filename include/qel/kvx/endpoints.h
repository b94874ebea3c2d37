#pragma once

#include <qel/api/text.h>
#include <qel/kvx/export.h>

#include <string>
#include <tuple>

/// An exchange is named by a URL: the endpoint of one environment, a path, and a "filters" parameter.
/// The functions that take one apart throw `GeneralException` "Invalid KVX exchange URL" when it lacks
/// what they need, and `web::uri_exception` when it starts with an endpoint but is no URI.
namespace QEL::KVXUtil {

/// The environments in which the service runs: development, staging and production.
enum CloudEnvironmentEnum : int { Dev = 0, Stg = 1, Prod = 2 };

/// The base URL of the service in each environment.
QEL_KVX_API extern const std::wstring DevEndPoint;
QEL_KVX_API extern const std::wstring StgEndPoint;
QEL_KVX_API extern const std::wstring ProdEndPoint;

/// The name of the request header that carries the user id.
QEL_KVX_API extern const std::wstring XQndUserId;

/// The URL of the exchanges of a file. The URN goes in as it stands. Throws `GeneralException` for an
/// unknown environment.
QEL_KVX_API std::wstring GetExchangesUrl(CloudEnvironmentEnum environment, const std::wstring& fileUrn);

/// The endpoint and the value of "filters", which is not percent-decoded.
QEL_KVX_API std::tuple<std::wstring, std::wstring> ParseExchangeUrl(const std::wstring& url);

/// The endpoint, the exchange id and the value of "filters". The id is the last of five path segments,
/// or empty when there are three.
QEL_KVX_API std::tuple<std::wstring, std::wstring, std::wstring> ParseGetExchangeUrl(const std::wstring& url);

/// The environment with whose endpoint the URL starts.
QEL_KVX_API CloudEnvironmentEnum URLFrom(const std::wstring& url);

/// Whether the text is a valid URI.
QEL_KVX_API bool Validate(const UTF16String& url);

} // namespace QEL::KVXUtil
