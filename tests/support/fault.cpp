#include "support/fault.h"

namespace QEL::test {

Fault Fault::Status(int status, std::map<std::string, std::string> headers)
{
    return {.kind = Kind::kStatus,
            .response = {
                .status = status, .body = R"({"detail":"injected fault"})", .headers = std::move(headers)}};
}

Fault Fault::Reset()
{
    return {.kind = Kind::kReset};
}

Fault Fault::CutBody()
{
    return {.kind = Kind::kCutBody};
}

Fault Fault::NotJson()
{
    return {.kind = Kind::kNotJson};
}

Fault Fault::SlowBody(std::chrono::milliseconds pause)
{
    return {.kind = Kind::kSlowBody, .pause = pause};
}

Fault Fault::Delay(std::chrono::milliseconds pause)
{
    return {.kind = Kind::kDelay, .pause = pause};
}

int InjectedFault::Fired() const
{
    const std::lock_guard lock(m_mutex);
    return m_fired;
}

bool InjectedFault::WaitUntilFired(int count) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::minutes(1), [&] { return m_fired >= count; });
}

void InjectedFault::Lift()
{
    const std::lock_guard lock(m_mutex);
    m_lifted = true;
    m_changed.notify_all();
}

bool InjectedFault::TryFire()
{
    const std::lock_guard lock(m_mutex);
    if (m_lifted || m_fired == m_times)
        return false;
    ++m_fired;
    m_changed.notify_all();
    return true;
}

void InjectedFault::Pause() const
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, m_fault.pause, [this] { return m_lifted; });
}

} // namespace QEL::test
