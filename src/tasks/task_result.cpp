#include "foundation/pimpl.h"

#include <qel/kvx/task_result.h>

#include <utility>

namespace QEL {

struct KVXTaskResult::Impl {
    KVXDispatchResultEnum result;
    std::wstring message;
    uint16_t httpCode;
};

KVXTaskResult::KVXTaskResult() : KVXTaskResult(NullResponseFailure()) {}

KVXTaskResult::KVXTaskResult(KVXDispatchResultEnum result, std::wstring message, uint16_t httpCode)
    : m_impl(std::make_unique<Impl>(Impl{result, std::move(message), httpCode}))
{}

KVXTaskResult::KVXTaskResult(const KVXTaskResult& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}

KVXTaskResult& KVXTaskResult::operator=(const KVXTaskResult& other)
{
    AssignCopy(m_impl, other.m_impl);
    return *this;
}

KVXTaskResult::KVXTaskResult(KVXTaskResult&& other) noexcept = default;

KVXTaskResult& KVXTaskResult::operator=(KVXTaskResult&& other) noexcept
{
    m_impl.swap(other.m_impl);
    return *this;
}

KVXTaskResult::~KVXTaskResult() = default;

KVXTaskResult KVXTaskResult::Success()
{
    return Success({});
}

KVXTaskResult KVXTaskResult::Success(std::wstring message)
{
    return {KVXDispatchResultEnum::kSuccess, std::move(message), 0};
}

KVXTaskResult KVXTaskResult::Failure(std::wstring message)
{
    return {KVXDispatchResultEnum::kFailure, std::move(message), 0};
}

KVXTaskResult KVXTaskResult::CancellationFailure()
{
    return Failure(L"Cancelled");
}

KVXTaskResult KVXTaskResult::NullResponseFailure()
{
    return Failure(L"Null response");
}

KVXDispatchResultEnum KVXTaskResult::Result() const
{
    return m_impl->result;
}

const std::wstring& KVXTaskResult::Message() const&
{
    return m_impl->message;
}

uint16_t KVXTaskResult::HttpCode() const
{
    return m_impl->httpCode;
}

KVXTaskResult& KVXTaskResult::SetHttpCode(uint16_t httpCode) &
{
    m_impl->httpCode = httpCode;
    return *this;
}

KVXTaskResult&& KVXTaskResult::SetHttpCode(uint16_t httpCode) &&
{
    return std::move(SetHttpCode(httpCode));
}

} // namespace QEL
