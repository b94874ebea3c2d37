// Serves a local payload as an exchange over HTTPS for as long as a command runs, and ends with its status.
// The command inherits KVX_LOOPBACK_PORT and SSL_CERT_FILE.

#include "support/exchange_service.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <system_error>

namespace {

int Run(char** command)
{
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, command[0], nullptr, nullptr, command, environ))
        throw std::system_error(error, std::generic_category(), command[0]);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: serve_exchange DIR COMMAND [ARGUMENT...]\n";
        return EXIT_FAILURE;
    }
    try {
        QEL::test::ExchangeService service;
        service.Add(argv[1]);
        return Run(argv + 2);
    } catch (const std::exception& failure) {
        std::cerr << "error: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
