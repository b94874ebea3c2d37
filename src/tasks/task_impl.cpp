#include "tasks/task_impl.h"

#include "os/workers.h"
#include "tasks/result_handler.h"

namespace QEL {

KVXClientSession& TaskContext::Session()
{
    if (!session) {
        session = std::make_unique<KVXClientSession>(helper->sessionTemplate);
        if (logRecord)
            session->InstallResponseHook({helper, logRecord});
    }
    return *session;
}

void TaskContext::AttachLog()
{
    if (logRecord)
        return;
    KVXTaskLogRecord* record = helper->log ? helper->log->AddRecord() : nullptr;
    Session().InstallResponseHook({helper, record});
    logRecord = record;
}

KVXTaskImpl::KVXTaskImpl(KVXTask::Body body, std::chrono::steady_clock::time_point deadline,
                         std::shared_ptr<KVXTaskCreationHelperImpl> helper)
    : m_body(std::move(body)), m_deadline(deadline), m_context{std::move(helper)}
{}

KVXTaskResult KVXTaskImpl::Run()
{
    const std::lock_guard lock(m_runMutex);
    const pplx::task<KVXTaskResult> first = Dispatch();
    bool started = false;
    KVXTaskResult result;
    const auto settle = [&] {
        started = true;
        result = ResultHandler(*this, {}).Settle(first);
    };
    try {
        os::StartOnWorker(settle).get();
    } catch (const std::system_error&) {
        if (started)
            throw;
        // There was no thread to be had, but the attempt is under way and must be seen to its end.
        settle();
    }
    return result;
}

KVXTaskResult KVXTaskImpl::RunInLane(TaskContext& lane, std::stop_token cancellation)
{
    const std::lock_guard lock(m_runMutex);
    m_context = {lane.helper, lane.logRecord, std::move(lane.session)};
    KVXTaskResult result = ResultHandler(*this, std::move(cancellation)).Settle(Dispatch());
    lane.session = std::move(m_context.session);
    return result;
}

pplx::task<KVXTaskResult> KVXTaskImpl::Dispatch()
{
    ++m_attempts;
    m_context.AttachLog();
    // An attempt that fails before it sends anything must not be judged by an earlier response.
    m_context.Session().ForgetResponse();
    if (!m_body)
        throw std::bad_function_call();
    try {
        return m_body(KVXTaskAccess::Handle(shared_from_this()));
    } catch (...) {
        return pplx::task_from_exception<KVXTaskResult>(std::current_exception());
    }
}

void KVXTaskImpl::JoinGroup(std::weak_ptr<KVXTaskGroupImpl> group)
{
    const std::lock_guard lock(m_groupMutex);
    m_group = std::move(group);
    ++m_timesInGroup;
}

void KVXTaskImpl::LeaveGroup()
{
    const std::lock_guard lock(m_groupMutex);
    if (--m_timesInGroup == 0)
        m_group.reset();
}

std::shared_ptr<KVXTaskGroupImpl> KVXTaskImpl::Group() const
{
    const std::lock_guard lock(m_groupMutex);
    return m_group.lock();
}

} // namespace QEL
