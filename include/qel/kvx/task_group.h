#pragma once

#include <qel/kvx/export.h>
#include <qel/kvx/task.h>

#include <memory>

namespace QEL {

class KVXTaskGroupImpl;

/// Runs tasks in a fixed number of lanes: earliest deadline first, equal deadlines in the order pushed.
///
/// A task that fails for good cancels the group. Any thread may call the members, but a task must not
/// finish or destroy its own group, which would wait for it.
class QEL_KVX_API KVXTaskGroup {
public:
    /// Whichever helper made a task, it runs with the client, attempts, events and log of `helper`.
    /// Throws `GeneralException` for 0 lanes.
    KVXTaskGroup(size_t laneCount, const TaskCreationHelper& helper);
    KVXTaskGroup(const KVXTaskGroup&) = delete;
    KVXTaskGroup& operator=(const KVXTaskGroup&) = delete;
    /// Cancels an unfinished group and waits for its running tasks.
    ~KVXTaskGroup();

    /// Queues a task. Answers false, and never runs it, once the group is cancelled or has finished.
    bool Push(KVXTask task);

    /// Waits for all tasks, those pushed meanwhile included. It is a success only if every task that
    /// `Push` accepted has run and succeeded. Rethrows the first exception that `KVXTask::Get` would have
    /// thrown for one of them.
    KVXDispatchResultEnum Finish();

    /// Drops the waiting tasks and refuses new ones. A running task fails as "Cancelled" when its attempt
    /// has ended, or at once if it is waiting to retry.
    void CancelFutureTasks();

private:
    std::shared_ptr<KVXTaskGroupImpl> m_impl;
};

} // namespace QEL
