/*
 * Gives a session its own REST client, whose response hook writes the status and the requested
 * wait into cells that the session reads afterwards. A copy takes over the configuration and the
 * token handle but gets fresh cells, a new client and a new hook. PrepareClient() has to come
 * before each attempt, so that the request carries a current token and the recorded response
 * belongs to that attempt.
 */
#include "tasks/client_session.h"

#include "foundation/client_string.h"
#include "tasks/stress_test_state.h"
#include "tasks/task_log.h"

#include <qel/kvx/endpoints.h>
#include <qel/kvx/stress_test.h>
#include <quendal/kvx/client/api/api_configuration.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace QEL {
namespace {

using std::chrono::seconds;
using web::http::http_headers;

/// The number with which "wait-for" starts. Nothing if there is none or it is out of range.
std::optional<seconds> RequestedWait(const http_headers& headers)
{
    constexpr int kDecimal = 10;
    const auto header = headers.find("wait-for");
    if (header == headers.end())
        return std::nullopt;
    // strtoll() reads the leading number and ignores the rest: "120 s" gives 120, while "soon"
    // leaves `end` at the start and gives nothing. It sets errno only on failure, so errno is
    // cleared first.
    const char* start = header->second.c_str();
    char* end = nullptr;
    errno = 0;
    const seconds wait(std::strtoll(start, &end, kDecimal));
    if (end == start || errno == ERANGE)
        return std::nullopt;
    return wait;
}

} // namespace

struct KVXClientSession::ResponseHook {
    std::shared_ptr<Cells> cells;
    std::shared_ptr<KVXTaskLogRecord> record;
    std::optional<KVXTestUtil::StressTestState> stressTest;

    void operator()(uint16_t status, const http_headers& headers)
    {
        // A response without the header keeps the wait of an earlier one in the same attempt: a
        // wait of 30 followed by a plain 200 leaves {200, 30}.
        cells->response = {status, RequestedWait(headers).value_or(cells->response.waitFor)};
        // This may throw, and then nothing is logged below. A response marked as 429 is still
        // logged with its real status.
        if (stressTest)
            stressTest->InjectFailure(cells->taskType, cells->response);
        KVXTaskLog::LogResponseStatus(record.get(), status, headers);
    }
};

KVXClientSession::KVXClientSession(ThreadSafeTokenHandle token, const ApiConfiguration& configuration)
    : m_token(std::move(token)),
      m_configuration(std::make_shared<ApiConfiguration>(configuration)),
      m_cells(std::make_shared<Cells>()),
      m_client(std::make_shared<ApiClient>(m_configuration))
{
    InstallResponseHook(nullptr);
}

KVXClientSession::KVXClientSession(ThreadSafeTokenHandle token, const std::wstring& baseUrl, seconds timeout)
    : KVXClientSession(std::move(token), ApiConfiguration())
{
    m_configuration->setBaseUrl(ToClientString(baseUrl));
    // This is a copy, so the timeout takes effect only through setHttpConfig().
    auto httpConfig = m_configuration->getHttpConfig();
    httpConfig.set_timeout(timeout);
    m_configuration->setHttpConfig(httpConfig);
    if (const auto userId = m_token ? m_token->UserId() : std::nullopt)
        m_configuration->getDefaultHeaders()[Key<KVXUtil::XQndUserId>()] = ToClientString(*userId);
    RefreshAuthorization();
}

KVXClientSession::KVXClientSession(const KVXClientSession& other)
    : KVXClientSession(other.m_token, *other.m_configuration)
{}

std::shared_ptr<KVXClientSession::ApiClient> KVXClientSession::PrepareClient()
{
    RefreshAuthorization();
    // Without this, an attempt that fails before any response would be judged by the status of the
    // previous one.
    ForgetResponse();
    return m_client;
}

void KVXClientSession::InstallResponseHook(std::shared_ptr<KVXTaskLogRecord> record)
{
    ResponseHook hook{m_cells, std::move(record), std::nullopt};
    if (KVXTestUtil::StressTestIsEnabled())
        hook.stressTest.emplace();
    m_client->setResponseHandler(std::move(hook));
}

void KVXClientSession::RefreshAuthorization()
{
    m_configuration->getDefaultHeaders()[web::http::header_names::authorization] =
        m_token ? ToClientString(m_token->GetBearer()) : utility::string_t();
}

} // namespace QEL
