#pragma once

#include "tasks/client_session.h"
#include "tasks/task_log.h"
#include "tasks/waiting.h"

#include <qel/kvx/task.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace QEL {

class KVXTaskGroupImpl;

/// What the tasks of one `TaskCreationHelper` share.
struct KVXTaskCreationHelperImpl {
    const size_t maxAttempts;
    const ComponentRoleEnum reporter;
    const KVXClientSession sessionTemplate;
    const std::unique_ptr<KVXTaskLog> log; ///< Null when nothing is logged.
    std::atomic<const EventManager*> eventManager = nullptr;
    /// Every wait between attempts goes through here.
    std::function<void(Delay, std::stop_token)> sleep = SleepFor;
};

/// What a task runs with. A lane has one too, which it lends to each of its tasks.
struct TaskContext {
    std::shared_ptr<KVXTaskCreationHelperImpl> helper;
    KVXTaskLogRecord* logRecord = nullptr; ///< In the log of `helper`.
    std::unique_ptr<KVXClientSession> session = nullptr;

    /// Made on first use.
    KVXClientSession& Session();
    /// Takes a record, unless there is one already, and renews the session's hook for it.
    void AttachLog();
};

class KVXTaskImpl : public std::enable_shared_from_this<KVXTaskImpl> {
public:
    KVXTaskImpl(KVXTask::Body body, std::chrono::steady_clock::time_point deadline,
                std::shared_ptr<KVXTaskCreationHelperImpl> helper);

    /// Runs all attempts: the body of the first on this thread, and all else on a worker.
    KVXTaskResult Run();
    /// Runs all attempts on this thread. The task keeps the lane's helper and record afterwards.
    KVXTaskResult RunInLane(TaskContext& lane, std::stop_token cancellation);

    /// Starts one attempt. What the body throws fails the returned task.
    pplx::task<KVXTaskResult> Dispatch();

    size_t Attempts() const { return m_attempts; }
    std::chrono::steady_clock::time_point Deadline() const { return m_deadline; }
    TaskContext& Context() { return m_context; }
    void PersistData(std::shared_ptr<const void> data) { m_keptAlive.push_back(std::move(data)); }

    /// A task that queues itself again joins before it leaves, so the two are counted. Any thread may
    /// call these three.
    /// @{
    void JoinGroup(std::weak_ptr<KVXTaskGroupImpl> group);
    void LeaveGroup();
    std::shared_ptr<KVXTaskGroupImpl> Group() const;
    /// @}

private:
    const KVXTask::Body m_body;
    const std::chrono::steady_clock::time_point m_deadline;

    std::mutex m_runMutex; ///< Held from the first attempt of a run to its last.
    size_t m_attempts = 0;
    TaskContext m_context;
    std::vector<std::shared_ptr<const void>> m_keptAlive;

    mutable std::mutex m_groupMutex;
    std::weak_ptr<KVXTaskGroupImpl> m_group;
    size_t m_timesInGroup = 0;
};

/// The way between the exported handles and their states.
struct KVXTaskAccess {
    static KVXTask Handle(std::shared_ptr<KVXTaskImpl> task) { return KVXTask(std::move(task)); }
    static std::shared_ptr<KVXTaskImpl> State(KVXTask task) { return std::move(task.m_impl); }
    static std::shared_ptr<KVXTaskCreationHelperImpl> State(const TaskCreationHelper& helper)
    {
        return helper.m_impl;
    }
};

} // namespace QEL
