/*
 * Brings a task to its final result: it waits for an attempt, turns a standard exception into a
 * failed result, and then returns, or sleeps and dispatches again. Exceptions shape only the
 * result and the reports. Whether to retry follows from the session's last response, the number of
 * attempts and the cancellation.
 */
#include "tasks/result_handler.h"

#include "foundation/reporting.h"
#include "tasks/valid_utf8.h"

#include <qel/kvx/string_util.h>

namespace QEL {
namespace {

using quendal::kvx::client::api::ApiException;
using web::http::status_codes;

// Status 0 means that no response was recorded, and 500 and above are failures of the server.
bool IsRetryable(uint16_t status)
{
    return status == 0 || status >= status_codes::InternalError;
}

std::string_view ReasonToGiveUp(uint16_t status)
{
    if (IsRetryable(status))
        return "Maximum Number of Retries";
    return status < status_codes::Unauthorized ? "Unrecoverable Error" : "Authentication Error";
}

} // namespace

ResultHandler::ResultHandler(KVXTaskImpl& task, std::stop_token cancellation)
    : m_task(task), m_context(task.Context()), m_cancellation(std::move(cancellation))
{}

KVXTaskResult ResultHandler::Settle(pplx::task<KVXTaskResult> attempt) const
{
    for (;; attempt = m_task.Dispatch()) {
        KVXTaskResult result = ReadResult(attempt);
        // The response may be read only after the attempt has ended, which ReadResult() has waited
        // for.
        const LastResponse response = m_context.Session().Response();
        result.SetHttpCode(response.status);
        // Cancellation is tested before success, so even a successful attempt yields a
        // cancellation failure once a stop is requested.
        if (m_cancellation.stop_requested())
            break;
        if (result.Result() == KVXDispatchResultEnum::kSuccess)
            return result;
        if (!WaitToRetry(response)) {
            LogFailure(ReasonToGiveUp(response.status));
            return result;
        }
        // The stop may have come during the sleep; this check keeps another attempt from starting.
        if (m_cancellation.stop_requested())
            break;
    }
    LogFailure("Cancelled");
    return KVXTaskResult::CancellationFailure();
}

KVXTaskResult ResultHandler::ReadResult(const pplx::task<KVXTaskResult>& attempt) const
{
    // The order of the handlers matters: an ApiException is also an http_exception, and all of
    // them are standard exceptions, so the general ones stand last.
    try {
        return attempt.get();
    } catch (const ApiException& error) {
        KVXTaskLog::LogErrorContent(m_context.logRecord, error);
        ReportHttpError(error);
        return KVXTaskResult::Failure(KVXStringUtil::ToKVXString(ToValidUtf8(error.what())));
    } catch (const pplx::task_canceled&) {
        return KVXTaskResult::CancellationFailure();
    } catch (const web::http::http_exception& error) {
        LogFailure(error.what());
        ReportHttpError(error);
        return KVXTaskResult::Failure(L"HTTP Error");
    } catch (const std::exception& error) {
        LogFailure(error.what());
        return KVXTaskResult::Failure(L"Unknown Error");
    }
}

bool ResultHandler::WaitToRetry(const LastResponse& response) const
{
    const KVXTaskCreationHelperImpl& helper = *m_context.helper;
    // With maxAttempts at 3, a failure that finds Attempts() at 3 is final, and no time is spent
    // sleeping.
    if (m_task.Attempts() >= helper.maxAttempts)
        return false;
    if (!IsRetryable(response.status)) {
        // A status such as 429 earns another attempt only if the response named a wait. With a
        // wait of 2 seconds it sleeps those 2 and then the backoff as well.
        if (response.waitFor == std::chrono::seconds::zero())
            return false;
        helper.sleep(response.waitFor, m_cancellation);
    }
    helper.sleep(Backoff(m_task.Attempts()), m_cancellation);
    return true;
}

void ResultHandler::ReportHttpError(const web::http::http_exception& error) const
{
    const KVXTaskCreationHelperImpl& helper = *m_context.helper;
    HttpException exception(error.error_code().value(), KVXStringUtil::ToAString(ToValidUtf8(error.what())));
    ReportException(exception, helper.reporter, EventType::kRequestFailure, helper.eventManager);
}

void ResultHandler::LogFailure(std::string_view text) const
{
    KVXTaskLog::LogEvent(m_context.logRecord, "Failure", text);
}

} // namespace QEL
