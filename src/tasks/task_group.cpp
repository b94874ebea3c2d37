#include "os/workers.h"
#include "tasks/task_group_impl.h"

#include <qel/kvx/task_group.h>

namespace QEL {

void KVXTaskGroupImpl::StartLanes(size_t count, const std::shared_ptr<KVXTaskCreationHelperImpl>& helper)
{
    m_lanes.reserve(count);
    while (m_lanes.size() < count) {
        const auto lane = std::make_shared<TaskContext>(TaskContext{helper});
        lane->AttachLog();
        auto started = os::StartOnWorker([this, lane] { RunLane(*lane); });
        // Only a lane that got no thread has ended already, and this throws the reason.
        if (started.is_done())
            started.get();
        m_lanes.push_back(std::move(started));
    }
}

void KVXTaskGroupImpl::Abandon()
{
    CancelFutureTasks();
    WaitForLanes();
}

bool KVXTaskGroupImpl::Push(std::shared_ptr<KVXTaskImpl> task)
{
    const std::lock_guard lock(m_mutex);
    if (m_cancellation.stop_requested() || IsOver())
        return false;
    // Most deadlines are the latest so far. The hint also puts a task behind its equals.
    m_waiting.emplace_hint(m_waiting.end(), task->Deadline(), task);
    task->JoinGroup(weak_from_this());
    m_wakeUp.notify_one();
    return true;
}

KVXDispatchResultEnum KVXTaskGroupImpl::Finish()
{
    std::unique_lock lock(m_mutex);
    m_finishing = true;
    m_wakeUp.notify_all();
    lock.unlock();
    WaitForLanes();

    lock.lock();
    if (m_exception)
        std::rethrow_exception(m_exception);
    return m_failed ? KVXDispatchResultEnum::kFailure : KVXDispatchResultEnum::kSuccess;
}

void KVXTaskGroupImpl::CancelFutureTasks()
{
    Queue dropped; // Outlives the lock.
    const std::lock_guard lock(m_mutex);
    dropped.swap(m_waiting);
    for (const auto& [deadline, task] : dropped)
        task->LeaveGroup();
    m_failed |= !dropped.empty();
    m_finishing = true;
    m_cancellation.request_stop();
    m_wakeUp.notify_all();
}

void KVXTaskGroupImpl::RunLane(TaskContext& lane)
{
    while (auto task = NextTask()) {
        try {
            if (task->RunInLane(lane, m_cancellation.get_token()).Result() != KVXDispatchResultEnum::kSuccess)
                Fail(nullptr);
        } catch (...) {
            Fail(std::current_exception());
        }
        Retire(std::move(task));
    }
}

std::shared_ptr<KVXTaskImpl> KVXTaskGroupImpl::NextTask()
{
    std::unique_lock lock(m_mutex);
    m_wakeUp.wait(lock, [this] { return !m_waiting.empty() || IsOver(); });
    if (m_waiting.empty())
        return nullptr;
    ++m_running;
    return std::move(m_waiting.extract(m_waiting.begin()).mapped());
}

void KVXTaskGroupImpl::Fail(std::exception_ptr exception)
{
    CancelFutureTasks();
    const std::lock_guard lock(m_mutex);
    m_failed = true;
    if (!m_exception)
        m_exception = std::move(exception);
}

void KVXTaskGroupImpl::Retire(std::shared_ptr<KVXTaskImpl> task)
{
    task->LeaveGroup();
    task.reset();
    const std::lock_guard lock(m_mutex);
    --m_running;
    if (IsOver())
        m_wakeUp.notify_all();
}

void KVXTaskGroupImpl::WaitForLanes() const
{
    for (const auto& lane : m_lanes)
        lane.wait();
}

KVXTaskGroup::KVXTaskGroup(size_t laneCount, const TaskCreationHelper& helper)
    : m_impl(std::make_shared<KVXTaskGroupImpl>())
{
    if (laneCount == 0)
        throw GeneralException("A KVX task group needs at least one lane.");
    try {
        m_impl->StartLanes(laneCount, KVXTaskAccess::State(helper));
    } catch (...) {
        m_impl->Abandon();
        throw;
    }
}

KVXTaskGroup::~KVXTaskGroup()
{
    m_impl->Abandon();
}

bool KVXTaskGroup::Push(KVXTask task)
{
    return m_impl->Push(KVXTaskAccess::State(std::move(task)));
}

KVXDispatchResultEnum KVXTaskGroup::Finish()
{
    return m_impl->Finish();
}

void KVXTaskGroup::CancelFutureTasks()
{
    m_impl->CancelFutureTasks();
}

} // namespace QEL
