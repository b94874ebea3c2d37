#pragma once

#include <qel/kvx/task_type.h>
#include <quendal/kvx/client/api/api_exception.h>
#include <quendal/kvx/client/model/model_base.h>

#include <tbb/concurrent_vector.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string_view>
#include <vector>

namespace QEL {

/// One attempt.
struct KVXTaskLogMessage {
    KVXTaskType type;
    size_t attemptNumber;
    std::chrono::steady_clock::time_point start{}; ///< Of the last request step.
    std::chrono::steady_clock::time_point end{};   ///< Before `start` until there is a response.
    web::json::value request{};
    web::json::value response{};
};

/// The attempts of one task, or of all the tasks of one lane.
struct KVXTaskLogRecord {
    mutable std::mutex mutex;
    std::vector<KVXTaskLogMessage> messages;
};

/// The requests and responses of one helper's tasks. Request headers, which hold the token, stay out.
class KVXTaskLog {
public:
    using ModelBase = quendal::kvx::client::model::ModelBase;
    using ApiException = quendal::kvx::client::api::ApiException;

    /// Replaces the filter.
    explicit KVXTaskLog(const std::vector<KVXTaskType>& loggedTypes);

    /// The filter is process-wide. `kAllTasks` enables every type.
    static void SetTaskTypeFilter(const std::vector<KVXTaskType>& types);
    static bool IsTaskTypeEnabled(KVXTaskType type);

    /// The record stays where it is for the life of the log.
    KVXTaskLogRecord* AddRecord();

    /// These do nothing for a null record, and all but the first work on its last message, if it has one.
    /// Texts may hold any bytes.
    /// @{
    static void BeginMessage(KVXTaskLogRecord* record, KVXTaskType type, size_t attemptNumber);
    static void LogRequestField(KVXTaskLogRecord* record, const char* key, std::string_view text);
    static void LogRequestBody(KVXTaskLogRecord* record, const ModelBase* body);
    static void LogResponseStatus(KVXTaskLogRecord* record, uint16_t status,
                                  const web::http::http_headers& headers);
    static void LogErrorContent(KVXTaskLogRecord* record, const ApiException& error);
    static void LogEvent(KVXTaskLogRecord* record, const char* key, std::string_view text);
    static void LogResponseBody(KVXTaskLogRecord* record, const ModelBase* body);
    /// @}

    /// Null from the second call on.
    web::json::value ExportJSON();

private:
    std::atomic<bool> m_extracted = false;
    tbb::concurrent_vector<KVXTaskLogRecord> m_records;
};

} // namespace QEL
