#pragma once

#include <qel/kvx/export.h>

#include <cstdint>
#include <memory>
#include <string>

namespace QEL {

/// How a task or a group of tasks ended.
enum class KVXDispatchResultEnum { kSuccess = 0, kFailure = 1 };

/// The outcome of a task.
class QEL_KVX_API KVXTaskResult {
public:
    /// The same as `NullResponseFailure()`.
    KVXTaskResult();
    /// Stores the three as they are.
    KVXTaskResult(KVXDispatchResultEnum result, std::wstring message, uint16_t httpCode);
    KVXTaskResult(const KVXTaskResult& other);
    KVXTaskResult& operator=(const KVXTaskResult& other);
    /// Afterwards `other` may only be destroyed or assigned to.
    KVXTaskResult(KVXTaskResult&& other) noexcept;
    /// Swaps the two.
    KVXTaskResult& operator=(KVXTaskResult&& other) noexcept;
    ~KVXTaskResult();

    /// Results with the HTTP code 0.
    /// @{
    static KVXTaskResult Success();
    static KVXTaskResult Success(std::wstring message);
    static KVXTaskResult Failure(std::wstring message);
    static KVXTaskResult CancellationFailure(); ///< "Cancelled"
    static KVXTaskResult NullResponseFailure(); ///< "Null response"
    /// @}

    /// Success or failure.
    KVXDispatchResultEnum Result() const;

    /// A text for people. The reference is into this result, so a temporary gives none.
    const std::wstring& Message() const&;
    const std::wstring& Message() const&& = delete;

    /// The status of the last response of the task's last attempt; 0 when there was none.
    uint16_t HttpCode() const;
    KVXTaskResult& SetHttpCode(uint16_t httpCode) &;
    KVXTaskResult&& SetHttpCode(uint16_t httpCode) &&;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace QEL
