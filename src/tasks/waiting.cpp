#include "tasks/waiting.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <random>

namespace QEL {
namespace {

constexpr Delay kBaseDelay{3.0};
constexpr Delay kMaxDelay{120.0};

/// As good as for ever, and still within the range of the clock.
constexpr Delay kLongestSleep = std::chrono::years(100);

uint32_t SeedFromClock()
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto now = std::chrono::floor<Ticks>(std::chrono::system_clock::now());
    return static_cast<uint32_t>(now.time_since_epoch().count());
}

double RandomFraction()
{
    static std::mutex mutex;
    static std::mt19937 engine(SeedFromClock());
    const std::lock_guard lock(mutex);
    return std::uniform_real_distribution()(engine);
}

} // namespace

Delay Backoff(size_t failedAttempts)
{
    const auto doublings = std::min<size_t>(failedAttempts - 1, std::numeric_limits<int>::max());
    return std::min(kMaxDelay, std::ldexp(RandomFraction(), static_cast<int>(doublings)) * kBaseDelay);
}

void SleepFor(Delay delay, std::stop_token cancellation)
{
    const Delay bounded = std::clamp(delay, Delay::zero(), kLongestSleep);
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, std::move(cancellation), bounded, [] { return false; });
}

} // namespace QEL
