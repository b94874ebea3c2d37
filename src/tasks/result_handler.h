#pragma once

#include "tasks/task_impl.h"

#include <stop_token>
#include <string_view>

namespace QEL {

/// Decides after each attempt of a task between success, retry and final failure.
class ResultHandler {
public:
    /// `cancellation` is that of the task's group, or empty.
    ResultHandler(KVXTaskImpl& task, std::stop_token cancellation);

    /// Waits for the attempt, makes the further ones, and yields the final result. It blocks, so it
    /// belongs on a worker.
    KVXTaskResult Settle(pplx::task<KVXTaskResult> attempt) const;

private:
    KVXTaskResult ReadResult(const pplx::task<KVXTaskResult>& attempt) const;
    /// Answers false, without waiting, when the failure is final.
    bool WaitToRetry(const LastResponse& response) const;
    void ReportHttpError(const web::http::http_exception& error) const;
    void LogFailure(std::string_view text) const;

    KVXTaskImpl& m_task;
    TaskContext& m_context;
    std::stop_token m_cancellation;
};

} // namespace QEL
