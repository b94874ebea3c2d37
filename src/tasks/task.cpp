/*
 * Implements the public handles of the task system. Copies of a KVXTask share one implementation,
 * and their calls go on to its session, log record or group. TaskCreationHelper holds the settings
 * that its tasks have in common, such as the session template, the log, the number of attempts and
 * the event manager.
 */
#include "tasks/task_group_impl.h"
#include "tasks/task_impl.h"

#include <qel/api/text.h>
#include <qel/kvx/task.h>

namespace QEL {
namespace {

using quendal::kvx::client::api::ApiClient;
using quendal::kvx::client::model::ModelBase;
using std::chrono::steady_clock;

constexpr std::chrono::days kDefaultTimeToDeadline{1};

// A null log means that logging is off; ExtractJSONLog() then gives JSON null.
std::unique_ptr<KVXTaskLog> MakeLog(KVXLogOptionEnum option)
{
    if (option != KVXLogOptionEnum::kLog)
        return nullptr;
    return std::make_unique<KVXTaskLog>(std::vector{KVXTaskType::kAllTasks});
}

} // namespace

KVXTask::KVXTask(std::shared_ptr<KVXTaskImpl> impl) : m_impl(std::move(impl)) {}

KVXTask::KVXTask(const KVXTask& other) = default;

KVXTask& KVXTask::operator=(const KVXTask& other) = default;

KVXTask::KVXTask(KVXTask&& other) noexcept = default;

KVXTask& KVXTask::operator=(KVXTask&& other) noexcept
{
    // Swapping hands this handle's former task to `other`, which may keep it alive for longer.
    m_impl.swap(other.m_impl);
    return *this;
}

KVXTask::~KVXTask() = default;

KVXTaskResult KVXTask::Get()
{
    return m_impl->Run();
}

steady_clock::time_point KVXTask::Expiration() const
{
    return m_impl->Deadline();
}

std::shared_ptr<const ApiClient> KVXTask::APIClientForThisTask() const
{
    // Each call refreshes the token and clears the last response, so it belongs before a request,
    // not between a request and the reading of its response.
    return m_impl->Context().Session().PrepareClient();
}

bool KVXTask::AddTaskToGroupQueue(KVXTask task) const
{
    const auto group = m_impl->Group();
    if (!group)
        throw GeneralException("Attempting to add KVX task to unspecified queue.");
    return group->Push(std::move(task.m_impl));
}

void KVXTask::CancelFutureTasks() const
{
    // Without a group this does nothing, whereas AddTaskToGroupQueue() throws.
    if (const auto group = m_impl->Group())
        group->CancelFutureTasks();
}

void KVXTask::SetDescription(KVXTaskType type, std::wstring&& description)
{
    TaskContext& context = m_impl->Context();
    // The type is set even without a log, because the stress test chooses its failures by it.
    context.Session().SetTaskType(type);
    if (!context.logRecord)
        return;
    // A log takes any text: the framework's strings carry a broken surrogate pair through, and the log
    // replaces what is no UTF-8.
    const std::string text = UTF8String(UTF16String(description.c_str())).Value();
    KVXTaskLog::BeginMessage(context.logRecord, type, m_impl->Attempts());
    KVXTaskLog::LogRequestField(context.logRecord, "description", text);
}

void KVXTask::LogRequest(std::shared_ptr<const ModelBase> request) const
{
    KVXTaskLog::LogRequestBody(m_impl->Context().logRecord, request.get());
}

void KVXTask::LogResponse(uint16_t status, const web::http::http_headers& headers) const
{
    KVXTaskLog::LogResponseStatus(m_impl->Context().logRecord, status, headers);
}

void KVXTask::LogResponse(std::shared_ptr<const ModelBase> response) const
{
    KVXTaskLog::LogResponseBody(m_impl->Context().logRecord, response.get());
}

void KVXTask::PersistData(std::shared_ptr<const void> data) const
{
    m_impl->PersistData(std::move(data));
}

// Building the session template asks the token helper for a bearer, so this constructor can throw
// what the helper throws.
TaskCreationHelper::TaskCreationHelper(const ITokenHelper* tokenHelper, ComponentRoleEnum reporter,
                                       std::wstring baseUrl, std::chrono::seconds timeout, size_t maxAttempts,
                                       KVXLogOptionEnum logOption)
    : m_impl(new KVXTaskCreationHelperImpl{
          .maxAttempts = maxAttempts,
          .reporter = reporter,
          .sessionTemplate = KVXClientSession(ThreadSafeTokenHandle(tokenHelper), baseUrl, timeout),
          .log = MakeLog(logOption)})
{}

TaskCreationHelper::TaskCreationHelper(TaskCreationHelper&& other) noexcept = default;

TaskCreationHelper& TaskCreationHelper::operator=(TaskCreationHelper&& other) noexcept
{
    m_impl.swap(other.m_impl);
    return *this;
}

TaskCreationHelper::~TaskCreationHelper() = default;

// The task shares the helper's settings, so they live on for it when the helper is gone.
KVXTask TaskCreationHelper::CreateExpiringTask(KVXTask::Body body, steady_clock::time_point deadline) const
{
    return KVXTaskAccess::Handle(std::make_shared<KVXTaskImpl>(std::move(body), deadline, m_impl));
}

// The day counts from creation, not from Get(): a task that sits in a queue for 23 hours has 1
// hour left.
KVXTask TaskCreationHelper::CreateTask(KVXTask::Body body) const
{
    return CreateExpiringTask(std::move(body), steady_clock::now() + kDefaultTimeToDeadline);
}

// This reaches tasks already created too, since they share the settings and read them when they
// report. The pointer is not owned, so the manager must live as long as a task may report to it.
void TaskCreationHelper::SetEventManager(const EventManager* eventManager)
{
    m_impl->eventManager = eventManager;
}

web::json::value TaskCreationHelper::ExtractJSONLog() &&
{
    return m_impl->log ? m_impl->log->ExportJSON() : web::json::value::null();
}

} // namespace QEL
