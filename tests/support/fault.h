#pragma once

#include "support/http_messages.h"

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace QEL::test {

/// A way in which the loopback service spoils an answer.
struct Fault {
    enum class Kind { kStatus, kReset, kCutBody, kNotJson, kSlowBody, kDelay };

    /// A pause that only lifting the fault ends.
    static constexpr std::chrono::milliseconds kStall = std::chrono::hours(24);

    /// Answers with this status and a small JSON body, without asking the route.
    static Fault Status(int status, std::map<std::string, std::string> headers = {});
    /// Resets the connection in place of any answer, without asking the route.
    static Fault Reset();
    /// Announces the route's whole body, sends half of it and closes the connection.
    static Fault CutBody();
    /// Sends the route's status and headers with a body of HTML.
    static Fault NotJson();
    /// Pauses in the middle of the route's body, which must not be empty.
    static Fault SlowBody(std::chrono::milliseconds pause = kStall);
    /// Pauses before it asks the route.
    static Fault Delay(std::chrono::milliseconds pause = kStall);

    Kind kind;
    Response response = {};
    std::chrono::milliseconds pause = {};
};

/// For a fault that fires until it is lifted.
inline constexpr int kAlways = std::numeric_limits<int>::max();

/// A fault at work in a service. It may be used from any thread.
class InjectedFault {
public:
    InjectedFault(Fault fault, int times) : m_fault(std::move(fault)), m_times(times) {}

    /// How many requests it has met so far.
    int Fired() const;

    /// Waits until it has met `count` requests. False if that has not happened within a minute.
    [[nodiscard]] bool WaitUntilFired(int count) const;

    /// Ends its pauses at once and keeps it from firing again.
    void Lift();

private:
    friend class LoopbackService;

    bool TryFire();
    void Pause() const;

    const Fault m_fault;
    const int m_times;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    int m_fired = 0;
    bool m_lifted = false;
};

} // namespace QEL::test
