#pragma once

#include <qel/api/token_helper.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace QEL {

/// Shares a host's token helper, which need not be thread-safe, among tasks.
class ThreadSafeTokenHandle {
public:
    /// Calls the helper under one lock.
    class ThreadSafeToken {
    public:
        /// Asks for a token, so that bad credentials show before any task runs.
        explicit ThreadSafeToken(const ITokenHelper& helper);

        /// The value of an "Authorization" header.
        std::wstring GetBearer() const;
        /// Nothing for an empty id.
        std::optional<std::wstring> UserId() const;

    private:
        mutable std::mutex m_mutex;
        const ITokenHelper& m_helper;
    };

    /// Empty for a null helper. Copies share the token.
    explicit ThreadSafeTokenHandle(const ITokenHelper* helper);

    explicit operator bool() const { return m_token != nullptr; }
    const ThreadSafeToken* operator->() const { return m_token.get(); }

private:
    std::shared_ptr<ThreadSafeToken> m_token;
};

} // namespace QEL
