#include "tasks/token_handle.h"

#include <qel/kvx/string_util.h>

namespace QEL {

ThreadSafeTokenHandle::ThreadSafeToken::ThreadSafeToken(const ITokenHelper& helper) : m_helper(helper)
{
    GetBearer();
}

std::wstring ThreadSafeTokenHandle::ThreadSafeToken::GetBearer() const
{
    const std::lock_guard lock(m_mutex);
    return L"Bearer " + KVXStringUtil::ToKVXString(m_helper.AccessToken());
}

std::optional<std::wstring> ThreadSafeTokenHandle::ThreadSafeToken::UserId() const
{
    const std::lock_guard lock(m_mutex);
    const UTF16String userId = m_helper.UserId();
    if (userId.IsEmpty())
        return std::nullopt;
    return KVXStringUtil::ToKVXString(userId);
}

ThreadSafeTokenHandle::ThreadSafeTokenHandle(const ITokenHelper* helper)
    : m_token(helper ? std::make_shared<ThreadSafeToken>(*helper) : nullptr)
{}

} // namespace QEL
