#include "download/downloader_base.h"

#include "download/retry.h"
#include "foundation/client_string.h"

#include <qel/kvx/endpoints.h>
#include <qel/kvx/string_util.h>
#include <quendal/kvx/client/api/api_configuration.h>

#include <mutex>

namespace QEL {
namespace {

// A host's token helper need not be thread-safe, and several readers may share one.
std::recursive_mutex AccessTokenMutex;

UTF16String AccessTokenOf(const ITokenHelper& helper)
{
    const std::lock_guard lock(AccessTokenMutex);
    return helper.AccessToken();
}

// The client would read the body of a redirect that it did not follow as a page with nothing on it.
void RejectRedirect(web::http::status_code status, const web::http::http_headers&)
{
    using web::http::status_codes;
    if (status >= status_codes::MultipleChoices && status < status_codes::BadRequest)
        throw api::ApiException(status, "unexpected status " + std::to_string(status));
}

} // namespace

KVXDownloaderBase::KVXDownloaderBase(const std::wstring& exchangeUrl, const ReaderContext& context,
                                     KVXExchangeDataLogger& logger)
    : m_context(context), m_logger(logger)
{
    const auto [endPoint, filters] = KVXUtil::ParseExchangeUrl(exchangeUrl);
    m_endPoint = ToClientString(endPoint);
    m_urlFilters = ToClientString(filters);
}

std::shared_ptr<api::ApiClient> KVXDownloaderBase::CreateApiClient() const
{
    const ITokenHelper* const helper = m_context.TokenHelper();
    if (!helper)
        throw GeneralException("TokenHelper is nullptr!");
    const UTF16String token = AccessTokenOf(*helper);
    if (token.IsEmpty())
        throw "Cannot get vorla access token!";

    auto configuration = std::make_shared<api::ApiConfiguration>();
    configuration->setBaseUrl(m_endPoint);
    auto& headers = configuration->getDefaultHeaders();
    headers[web::http::header_names::authorization] = "Bearer " + KVXStringUtil::ToString(token);
    if (const UTF16String userId = helper->UserId(); !userId.IsEmpty())
        headers[Key<KVXUtil::XQndUserId>()] = KVXStringUtil::ToString(userId);
    auto client = std::make_shared<api::ApiClient>(std::move(configuration));
    client->setResponseHandler(RejectRedirect);
    return client;
}

void KVXDownloaderBase::ReportMisfit(std::string_view place) const
{
    QEL::ReportMisfit(place, m_context.EventManager());
}

HttpException KVXDownloaderBase::ReportHttpFailure(const api::ApiException& failure, EventType type) const
{
    m_logger.AddRetryCount(kDownloadAttempts);
    HttpException exception(failure.error_code().value(), failure.what());
    ReportException(exception, ComponentRoleEnum::kReader, type, m_context.EventManager());
    return exception;
}

void KVXDownloaderBase::RetryOrReport(const std::function<void()>& attempt) const
{
    try {
        RetryOnFault(attempt);
    } catch (const api::ApiException& failure) {
        ReportHttpFailure(failure, EventType::kError);
    } catch (const std::exception& failure) {
        m_logger.AddRetryCount(kDownloadAttempts);
        const UTF8String message = failure.what();
        ReportExceptionEvent(message.IsEmpty() ? "Retry failed!" : message, ComponentRoleEnum::kReader,
                             EventType::kError, m_context.EventManager());
    }
}

} // namespace QEL
