#pragma once

#include "support/framework.h"
#include "support/loopback_service.h"

#include <qel/kvx/task.h>

#include <string>
#include <vector>

namespace QEL::test {

using Lines = std::vector<std::string>;

inline constexpr char kExchanges[] = "/v1/exchanges";
inline constexpr wchar_t kServiceUrl[] = L"https://api.kvx.example";

inline Response ChangeSetAnswer(std::string body)
{
    return {.contentType = "application/vnd.changeset+json", .body = std::move(body)};
}

inline pplx::task<KVXTaskResult> Succeed()
{
    return pplx::task_from_result(KVXTaskResult::Success());
}

/// "success <code>", or the message of a failure and its code.
inline std::wstring Outcome(const KVXTaskResult& result)
{
    const bool succeeded = result.Result() == KVXDispatchResultEnum::kSuccess;
    return (succeeded ? L"success" : result.Message()) + L" " + std::to_wstring(result.HttpCode());
}

/// Each message of a record as "#<attempt>", with what its response has of the code and "Failure".
inline Lines Attempts(const web::json::value& log, size_t record = 0)
{
    Lines lines;
    for (const auto& message : log.at("tasks").at(record).at("messages").as_array()) {
        const auto& response = message.at("response");
        std::string& line = lines.emplace_back("#" + message.at("attempt_number").serialize());
        if (response.has_field("response_code"))
            line += " " + response.at("response_code").serialize();
        if (response.has_field("Failure"))
            line += " " + response.at("Failure").as_string();
    }
    return lines;
}

} // namespace QEL::test
