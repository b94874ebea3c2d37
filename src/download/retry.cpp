#include "download/retry.h"

#include <thread>

namespace QEL {
namespace {

constexpr std::chrono::milliseconds kBackOffUnit{100};

std::chrono::milliseconds BackOff(size_t retry)
{
    return kBackOffUnit * (retry == 0 ? 0 : 1 << retry);
}

} // namespace

void SleepFor(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

size_t RetryOnFault(const std::function<void()>& attempt,
                    const std::function<void(std::chrono::milliseconds)>& wait)
{
    for (size_t retries = 0;; ++retries) {
        try {
            attempt();
            return retries;
        } catch (...) {
            if (retries + 1 == kDownloadAttempts)
                throw;
        }
        wait(BackOff(retries));
    }
}

} // namespace QEL
