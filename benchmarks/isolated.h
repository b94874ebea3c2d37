#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Cost {
    double seconds = 0;
    /// The most memory that the process held at any time, its preparations included.
    double peakBytes = 0;
};

/// Runs the work in a process of its own, so that it starts on a fresh heap and leaves no memory or
/// thread behind for the next. The work answers with the seconds that count. Throws if it fails.
Cost RunIsolated(const std::function<double()>& work);

/// Runs a program, its path first among the arguments, to its exit, and answers with the seconds from
/// before it starts until it has ended. What it writes to its standard output becomes `output`. Throws
/// unless it exits with success.
double RunProgram(const std::vector<std::string>& arguments, std::string& output);

template <typename Work>
double SecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
