#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace QEL {

inline constexpr size_t kDownloadAttempts = 5;

/// Blocks the calling thread.
void SleepFor(std::chrono::milliseconds duration);

/// Calls `attempt` until it returns, and answers how many calls threw before that. Between them it waits
/// 0, 200, 400 and 800 ms. What the last of the `kDownloadAttempts` throws is passed on.
size_t RetryOnFault(const std::function<void()>& attempt,
                    const std::function<void(std::chrono::milliseconds)>& wait = SleepFor);

} // namespace QEL
