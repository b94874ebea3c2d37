#pragma once

#include <qel/api/api.h>

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace QEL {

inline void PrintTo(const UTF8String& text, std::ostream* out)
{
    *out << '"' << text.Value() << '"';
}

inline void PrintTo(const UTF16String& text, std::ostream* out)
{
    PrintTo(UTF8String(text), out);
}

inline void PrintTo(const IdSet& ids, std::ostream* out)
{
    for (size_t i = 0; i < ids.Size(); ++i)
        *out << (i == 0 ? "" : ", ") << ids.At(i).Value();
}

} // namespace QEL

namespace QEL::test {

/// The message of the `Thrown` that the action throws, or "nothing thrown".
template <typename Thrown = GeneralException, typename Action>
std::string MessageThrownBy(const Action& action)
{
    try {
        action();
    } catch (const Thrown& thrown) {
        if constexpr (std::is_base_of_v<Exception, Thrown>)
            return thrown.Message().Value();
        else
            return thrown.what();
    }
    return "nothing thrown";
}

/// Keeps the events that it is sent.
class EventRecorder final : public EventManager {
public:
    struct Event {
        int type;
        std::string message;
        int code;
        ComponentRoleEnum reporter;
    };

    void SendEvent(const ExceptionEvent* event) const override
    {
        const Exception& cause = event->Cause();
        const std::lock_guard lock(m_mutex);
        m_events.push_back(
            {static_cast<int>(event->Type()), cause.Message().Value(), cause.Code(), cause.Reporter()});
    }

    std::vector<Event> Events() const
    {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

    /// Each event as "<type>: <message>".
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const Event& event : Events())
            lines.push_back(std::to_string(event.type) + ": " + event.message);
        return lines;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::vector<Event> m_events;
};

/// Always answers with the same token and user id.
class FixedToken final : public ITokenHelper {
public:
    explicit FixedToken(UTF16String token = L"secret-token", UTF16String userId = L"user-7")
        : m_token(std::move(token)), m_userId(std::move(userId))
    {}

    UTF16String AccessToken() const override { return m_token; }
    UTF16String UserId() const override { return m_userId; }

private:
    UTF16String m_token;
    UTF16String m_userId;
};

} // namespace QEL::test
