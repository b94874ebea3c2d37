#pragma once

#include <qel/api/events.h>
#include <qel/api/token_helper.h>
#include <qel/kvx/export.h>
#include <qel/kvx/task_result.h>
#include <qel/kvx/task_type.h>
#include <quendal/kvx/client/api/api_client.h>
#include <quendal/kvx/client/model/model_base.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace QEL {

struct KVXTaskCreationHelperImpl;
class KVXTaskImpl;

/// A handle to one unit of service work, made by `TaskCreationHelper`. Copies share the task.
///
/// Each attempt calls the task's body and waits for the result that it yields. A `std::exception` from
/// either is a failed attempt, and an HTTP exception is also sent as an event. While attempts remain, a
/// failure is retried after a random, growing delay if there was no response, its status was 500 or more,
/// or it had a "wait-for" header.
///
/// A task runs on one thread at a time: a second run, by `Get` or in a group, waits for the first.
class QEL_KVX_API KVXTask {
public:
    /// The work of one attempt. It may block, and may call `Get` on another task.
    using Body = std::function<pplx::task<KVXTaskResult>(KVXTask)>;

    KVXTask(const KVXTask& other);
    KVXTask& operator=(const KVXTask& other);
    /// Afterwards `other` may only be destroyed or assigned to.
    KVXTask(KVXTask&& other) noexcept;
    /// Swaps the two.
    KVXTask& operator=(KVXTask&& other) noexcept;
    ~KVXTask();

    /// Runs the task and blocks until its last attempt has ended. The first attempt's body runs on this
    /// thread. Throws what an attempt threw that is no `std::exception`, and `std::bad_function_call` for
    /// an empty body. A further call runs the task again and goes on counting its attempts.
    KVXTaskResult Get();

    /// The deadline. It orders a group's queue, and passing it has no effect.
    std::chrono::steady_clock::time_point Expiration() const;

    /// The task's client, with a fresh token and no memory of earlier responses. It blocks while the token
    /// helper does, so call it in the body itself and not in a continuation.
    std::shared_ptr<const quendal::kvx::client::api::ApiClient> APIClientForThisTask() const;

    /// An `AssetsApi` or `ExchangesApi` over `APIClientForThisTask()` that lives as long as the task.
    template <typename Api>
    std::shared_ptr<Api> MakeApi() const
    {
        auto api = std::make_shared<Api>(APIClientForThisTask());
        PersistData(api);
        return api;
    }

    /// `KVXTaskGroup::Push` on the group in which this task waits or runs. Throws `GeneralException` when
    /// there is none.
    bool AddTaskToGroupQueue(KVXTask task) const;
    /// `KVXTaskGroup::CancelFutureTasks` on that group, if there is one.
    void CancelFutureTasks() const;

    /// Begins the attempt's message in the task log. A body calls it first.
    void SetDescription(KVXTaskType type, std::wstring&& description);
    /// Adds the request's body to that message.
    void LogRequest(std::shared_ptr<const quendal::kvx::client::model::ModelBase> request) const;
    /// Adds a response's status and headers. The task's own client does so by itself.
    void LogResponse(uint16_t status, const web::http::http_headers& headers) const;
    /// Adds the response's body.
    void LogResponse(std::shared_ptr<const quendal::kvx::client::model::ModelBase> response) const;

private:
    friend struct KVXTaskAccess;

    explicit KVXTask(std::shared_ptr<KVXTaskImpl> impl);
    void PersistData(std::shared_ptr<const void> data) const;

    std::shared_ptr<KVXTaskImpl> m_impl;
};

/// Whether a `TaskCreationHelper` keeps a log of its tasks' requests and responses.
enum class KVXLogOptionEnum { kLog = 0, kNoLog = 1 };

/// Makes tasks that share one configuration. They may outlive the helper.
class QEL_KVX_API TaskCreationHelper {
public:
    /// Asks `tokenHelper`, which may be null, for a token at once, and throws what it throws. It must
    /// outlive the tasks, which call it one at a time. `maxAttempts` includes the first attempt.
    TaskCreationHelper(const ITokenHelper* tokenHelper, ComponentRoleEnum reporter, std::wstring baseUrl,
                       std::chrono::seconds timeout, size_t maxAttempts, KVXLogOptionEnum logOption);
    /// Afterwards `other` may only be destroyed or assigned to.
    TaskCreationHelper(TaskCreationHelper&& other) noexcept;
    /// Swaps the two.
    TaskCreationHelper& operator=(TaskCreationHelper&& other) noexcept;
    ~TaskCreationHelper();

    /// A task that has not run yet.
    KVXTask CreateExpiringTask(KVXTask::Body body, std::chrono::steady_clock::time_point deadline) const;
    /// The same with a deadline one day from now.
    KVXTask CreateTask(KVXTask::Body body) const;

    /// Where failed requests are reported, also by tasks already made. It must outlive their runs.
    void SetEventManager(const EventManager* eventManager);

    /// The log, to be taken once the tasks have ended. Null without a log, and from the second call on.
    web::json::value ExtractJSONLog() &&;

private:
    friend struct KVXTaskAccess;

    std::shared_ptr<KVXTaskCreationHelperImpl> m_impl;
};

} // namespace QEL
