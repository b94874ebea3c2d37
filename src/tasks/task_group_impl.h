#pragma once

#include "tasks/task_impl.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <stop_token>
#include <vector>

namespace QEL {

/// A queue, and lanes that are loops on the workers. No code of the host runs under its mutex, not even
/// the destructors of what a task holds.
class KVXTaskGroupImpl : public std::enable_shared_from_this<KVXTaskGroupImpl> {
public:
    /// The lanes refer to this object, so its owner calls `Abandon` before letting go, even if this throws.
    void StartLanes(size_t count, const std::shared_ptr<KVXTaskCreationHelperImpl>& helper);
    /// Cancels, and waits for the lanes.
    void Abandon();

    bool Push(std::shared_ptr<KVXTaskImpl> task);
    KVXDispatchResultEnum Finish();
    void CancelFutureTasks();

private:
    using Queue = std::multimap<std::chrono::steady_clock::time_point, std::shared_ptr<KVXTaskImpl>>;

    void RunLane(TaskContext& lane);
    /// Waits for a task. Null when the group is over.
    std::shared_ptr<KVXTaskImpl> NextTask();
    void Fail(std::exception_ptr exception);
    void Retire(std::shared_ptr<KVXTaskImpl> task);
    void WaitForLanes() const;

    /// Once true it stays true, because `Push` then refuses. Needs the mutex.
    bool IsOver() const { return m_finishing && m_running == 0 && m_waiting.empty(); }

    std::vector<pplx::task<void>> m_lanes;

    std::mutex m_mutex;
    std::condition_variable m_wakeUp; ///< Only lanes wait for it, so none can take another's call.
    Queue m_waiting;
    size_t m_running = 0;
    bool m_finishing = false;
    std::stop_source m_cancellation;
    bool m_failed = false; ///< An accepted task has failed or been dropped.
    std::exception_ptr m_exception;
};

} // namespace QEL
