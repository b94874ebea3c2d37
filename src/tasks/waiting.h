#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>

namespace QEL {

using Delay = std::chrono::duration<double>;

/// A random delay below 3 seconds after the first failed attempt and twice that after each further one,
/// cut at 2 minutes.
Delay Backoff(size_t failedAttempts);

/// Blocks for the delay, which may be negative or huge, or until the cancellation.
void SleepFor(Delay delay, std::stop_token cancellation);

} // namespace QEL
