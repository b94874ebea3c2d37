#pragma once

#include <chrono>
#include <functional>

namespace bench {

struct Cost {
    double seconds = 0;
    /// The most memory that the process held at any time, its preparations included.
    double peakBytes = 0;
};

/// Runs the work in a process of its own, so that it starts on a fresh heap and leaves no memory or
/// thread behind for the next. The work answers with the seconds that count. Throws if it fails.
Cost RunIsolated(const std::function<double()>& work);

template <typename Work>
double SecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
