#include "tasks/task_log.h"

#include "tasks/valid_utf8.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

namespace QEL {
namespace {

using std::chrono::steady_clock;
using web::json::value;

constexpr std::array kTypeNames = {"Uninitialized",
                                   "Create Exchange",
                                   "Get Exchange",
                                   "Get Asset Closure",
                                   "Get Subsequent Asset Closure",
                                   "Create Fulfillment",
                                   "Post Sync",
                                   "Create Binary IDs",
                                   "Download Binary",
                                   "Get Download URL",
                                   "Upload Binary",
                                   "Finish Upload",
                                   "Finish Fulfillment",
                                   "Get Fulfillment",
                                   "All Tasks",
                                   "Unknown"};

/// All unknown types share the last index.
constexpr size_t IndexOf(KVXTaskType type)
{
    return std::min(static_cast<size_t>(type), kTypeNames.size() - 1);
}

utility::string_t KVXTaskTypeName(KVXTaskType type)
{
    return kTypeNames[IndexOf(type)];
}

constexpr uint32_t FilterBit(KVXTaskType type)
{
    return uint32_t{1} << IndexOf(type);
}

std::atomic<uint32_t> taskLogFilter = FilterBit(KVXTaskType::kAllTasks);

value Text(std::string_view bytes)
{
    return value::string(ToValidUtf8(bytes));
}

template <typename Step>
void OnLastMessage(KVXTaskLogRecord* record, const Step& step)
{
    if (!record)
        return;
    const std::lock_guard lock(record->mutex);
    if (!record->messages.empty())
        step(record->messages.back());
}

template <typename Write>
void RequestStep(KVXTaskLogRecord* record, const Write& write)
{
    OnLastMessage(record, [&](KVXTaskLogMessage& message) {
        if (KVXTaskLog::IsTaskTypeEnabled(message.type))
            write(message.request);
        message.start = steady_clock::now();
    });
}

template <typename Write>
void ResponseStep(KVXTaskLogRecord* record, const Write& write)
{
    OnLastMessage(record, [&](KVXTaskLogMessage& message) {
        if (message.end < message.start)
            message.end = steady_clock::now();
        if (KVXTaskLog::IsTaskTypeEnabled(message.type))
            write(message.response);
    });
}

/// 0 for a message that lacks either side.
double SecondsOf(const KVXTaskLogMessage& message)
{
    if (message.start == steady_clock::time_point() || message.end < message.start)
        return 0;
    return std::chrono::duration<double>(message.end - message.start).count();
}

value RecordToJSON(const KVXTaskLogRecord& record)
{
    std::vector<value> messages;
    messages.reserve(record.messages.size());
    for (const KVXTaskLogMessage& message : record.messages) {
        value& json = messages.emplace_back();
        json["attempt_number"] = value::number(uint64_t{message.attemptNumber});
        json["message_type"] = value::string(KVXTaskTypeName(message.type));
        json["request"] = message.request;
        json["response"] = message.response;
        json["time (s)"] = value::number(SecondsOf(message));
    }
    value json;
    json["messages"] = value::array(std::move(messages));
    return json;
}

/// What the export says of all messages, whether their types are enabled or not.
class Totals {
public:
    void Add(const KVXTaskLogMessage& message)
    {
        m_mostAttempts = std::max(m_mostAttempts, message.attemptNumber);
        m_secondsByName[KVXTaskTypeName(message.type)] += SecondsOf(message);
        m_seconds += SecondsOf(message);
    }

    value MaxRetries() const { return value::number(uint64_t{m_mostAttempts - 1}); }

    value TaskTimes() const
    {
        constexpr char kUnit[] = " (s)";
        value times;
        for (const auto& [name, seconds] : m_secondsByName)
            times[name + kUnit] = value::number(seconds);
        times[KVXTaskTypeName(KVXTaskType::kAllTasks) + kUnit] = value::number(m_seconds);
        return times;
    }

private:
    size_t m_mostAttempts = 1;
    std::map<utility::string_t, double> m_secondsByName;
    double m_seconds = 0;
};

} // namespace

KVXTaskLog::KVXTaskLog(const std::vector<KVXTaskType>& loggedTypes)
{
    SetTaskTypeFilter(loggedTypes);
}

void KVXTaskLog::SetTaskTypeFilter(const std::vector<KVXTaskType>& types)
{
    uint32_t filter = 0;
    for (const KVXTaskType type : types)
        filter |= FilterBit(type);
    taskLogFilter = filter;
}

bool KVXTaskLog::IsTaskTypeEnabled(KVXTaskType type)
{
    return (taskLogFilter & (FilterBit(KVXTaskType::kAllTasks) | FilterBit(type))) != 0;
}

KVXTaskLogRecord* KVXTaskLog::AddRecord()
{
    return &*m_records.emplace_back();
}

void KVXTaskLog::BeginMessage(KVXTaskLogRecord* record, KVXTaskType type, size_t attemptNumber)
{
    if (!record)
        return;
    const std::lock_guard lock(record->mutex);
    record->messages.push_back({type, attemptNumber});
}

void KVXTaskLog::LogRequestField(KVXTaskLogRecord* record, const char* key, std::string_view text)
{
    RequestStep(record, [&](value& request) { request[key] = Text(text); });
}

void KVXTaskLog::LogRequestBody(KVXTaskLogRecord* record, const ModelBase* body)
{
    RequestStep(record, [&](value& request) { request["body"] = body ? body->toJson() : value::null(); });
}

void KVXTaskLog::LogResponseStatus(KVXTaskLogRecord* record, uint16_t status,
                                   const web::http::http_headers& headers)
{
    OnLastMessage(record, [](KVXTaskLogMessage& message) { message.end = steady_clock::now(); });
    ResponseStep(record, [&](value& response) {
        value fields;
        for (const auto& [name, text] : headers)
            fields[ToValidUtf8(name)] = Text(text);
        response["response_code"] = value::number(status);
        response["headers"] = std::move(fields);
    });
}

void KVXTaskLog::LogErrorContent(KVXTaskLogRecord* record, const ApiException& error)
{
    ResponseStep(record, [&](value& response) {
        if (const auto content = error.getContent())
            response["content"] = Text(std::string(std::istreambuf_iterator<char>(*content), {}));
    });
}

void KVXTaskLog::LogEvent(KVXTaskLogRecord* record, const char* key, std::string_view text)
{
    ResponseStep(record, [&](value& response) { response[key] = Text(text); });
}

void KVXTaskLog::LogResponseBody(KVXTaskLogRecord* record, const ModelBase* body)
{
    ResponseStep(record, [&](value& response) { response["body"] = body ? body->toJson() : Text("{NULL}"); });
}

value KVXTaskLog::ExportJSON()
{
    if (m_extracted.exchange(true))
        return value::null();

    Totals totals;
    std::vector<value> tasks;
    for (const KVXTaskLogRecord& record : m_records) {
        const std::lock_guard lock(record.mutex);
        for (const KVXTaskLogMessage& message : record.messages)
            totals.Add(message);
        if (std::ranges::any_of(record.messages, IsTaskTypeEnabled, &KVXTaskLogMessage::type))
            tasks.push_back(RecordToJSON(record));
    }

    value log;
    log["task_times"] = totals.TaskTimes();
    log["tasks"] = value::array(std::move(tasks));
    log["max_retries"] = totals.MaxRetries();
    return log;
}

} // namespace QEL
