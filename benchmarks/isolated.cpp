/*
 * Runs work in separate processes and measures what it costs. RunIsolated forks, lets the child
 * call the work and send its seconds back through a pipe, and takes the peak memory from the
 * kernel as it reaps the child. RunProgram spawns an executable, collects its standard output
 * through a pipe and times it from outside. Both read the pipe before they wait, and turn a failed
 * child into an exception.
 */
#include "isolated.h"

#include <qel/api/exceptions.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace bench {
namespace {

// Linux gives ru_maxrss in kibibytes, so 2048 stands for 2,097,152 bytes.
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
    // _Exit runs no exit handlers and flushes no C streams, so output that the parent had buffered
    // before the fork is not printed twice.
    std::_Exit(EXIT_FAILURE);
}

/// Starts the program with its standard output on the pipe's end.
pid_t Spawn(const std::vector<std::string>& arguments, int outputPipe)
{
    std::vector<char*> argv;
    // The pointers borrow from the arguments, which must stay unchanged until posix_spawn returns.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outputPipe, STDOUT_FILENO);
    pid_t child = -1;
    // posix_spawn returns its error number, so errno is not consulted.
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Cannot start " + arguments[0]);
    return child;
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

    // While the parent held a write end too, a child that died without an answer would leave the
    // read below waiting forever.
    close(ends[1]);
    Cost cost;
    const bool answered = read(ends[0], &cost.seconds, sizeof cost.seconds) == sizeof cost.seconds;
    close(ends[0]);
    rusage usage{};
    // The wait stands first in the condition, so the child is reaped even when it gave no answer.
    if (wait4(child, nullptr, 0, &usage) != child || !answered)
        throw std::runtime_error("The measured work failed.");
    cost.peakBytes = static_cast<double>(usage.ru_maxrss) * kBytesPerKibibyte;
    return cost;
}

double RunProgram(const std::vector<std::string>& arguments, std::string& output)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
    bool succeeded = false;
    output.clear();
    const double seconds = SecondsOf([&] {
        pid_t child = -1;
        try {
            child = Spawn(arguments, ends[1]);
        } catch (...) {
            close(ends[0]);
            close(ends[1]);
            throw;
        }
        close(ends[1]);
        std::array<char, 4096> buffer;
        // Reading to the end before waitpid matters: a program that fills the pipe would otherwise
        // block and never exit.
        for (ssize_t got; (got = read(ends[0], buffer.data(), buffer.size())) > 0;)
            output.append(buffer.data(), static_cast<size_t>(got));
        close(ends[0]);
        int status = 0;
        succeeded =
            waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    });
    if (!succeeded)
        throw std::runtime_error(arguments[0] + " failed.");
    return seconds;
}

} // namespace bench
