#include "isolated.h"

#include <qel/api/exceptions.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <system_error>

namespace bench {
namespace {

constexpr double kBytesPerKibibyte = 1024;

[[noreturn]] void RunChild(const std::function<double()>& work, int resultPipe)
{
    try {
        const double seconds = work();
        if (write(resultPipe, &seconds, sizeof seconds) == sizeof seconds)
            std::_Exit(EXIT_SUCCESS);
    } catch (const QEL::Exception& failure) {
        std::cerr << failure.Message().Value() << '\n';
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace

Cost RunIsolated(const std::function<double()>& work)
{
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (child == 0)
        RunChild(work, ends[1]);

    close(ends[1]);
    Cost cost;
    const bool answered = read(ends[0], &cost.seconds, sizeof cost.seconds) == sizeof cost.seconds;
    close(ends[0]);
    rusage usage{};
    if (wait4(child, nullptr, 0, &usage) != child || !answered)
        throw std::runtime_error("The measured work failed.");
    cost.peakBytes = static_cast<double>(usage.ru_maxrss) * kBytesPerKibibyte;
    return cost;
}

} // namespace bench
