#pragma once

#include "tasks/last_response.h"
#include "tasks/token_handle.h"

#include <qel/kvx/task_type.h>
#include <quendal/kvx/client/api/api_client.h>

#include <chrono>
#include <memory>
#include <string>

namespace QEL {

struct KVXTaskLogRecord;

/// A REST client that sends a fresh token and watches its responses. It serves one task at a time.
class KVXClientSession {
public:
    using ApiClient = quendal::kvx::client::api::ApiClient;
    using ApiConfiguration = quendal::kvx::client::api::ApiConfiguration;

    /// Throws what the token helper throws.
    KVXClientSession(ThreadSafeTokenHandle token, const std::wstring& baseUrl, std::chrono::seconds timeout);
    /// Shares only the token with `other`, and does not ask for it.
    KVXClientSession(const KVXClientSession& other);
    KVXClientSession& operator=(const KVXClientSession&) = delete;

    /// The client, after refreshing its token and forgetting the last response.
    std::shared_ptr<ApiClient> PrepareClient();

    /// To be read only while no request is under way.
    const LastResponse& Response() const { return m_cells->response; }
    void ForgetResponse() { m_cells->response = {}; }

    void SetTaskType(KVXTaskType type) { m_cells->taskType = type; }

    /// Replaces the hook with one that logs to the record, which may be null. It injects failures if the
    /// stress test is on at this moment. The record is shared, because a late response may outlive the task.
    void InstallResponseHook(std::shared_ptr<KVXTaskLogRecord> record);

private:
    /// Shared with the hook, because the client can outlive the session.
    struct Cells {
        LastResponse response;
        KVXTaskType taskType = KVXTaskType::kUninitialized;
    };
    struct ResponseHook;

    KVXClientSession(ThreadSafeTokenHandle token, const ApiConfiguration& configuration);
    void RefreshAuthorization();

    ThreadSafeTokenHandle m_token;
    std::shared_ptr<ApiConfiguration> m_configuration;
    std::shared_ptr<Cells> m_cells;
    std::shared_ptr<ApiClient> m_client;
};

} // namespace QEL
