#include "support/loopback_resolver.h"

#include <dlfcn.h>
#include <netdb.h>

#include <cstdlib>
#include <string_view>

const char QEL::test::kLoopbackPortVariable[] = "KVX_LOOPBACK_PORT";

extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* host, const char* port,
                                                                  const addrinfo* hints, addrinfo** result)
{
    const auto resolve = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!host || !std::string_view(host).ends_with(QEL::test::kLoopbackDomain))
        return resolve(host, port, hints, result);

    const char* const loopbackPort = std::getenv(QEL::test::kLoopbackPortVariable);
    if (!loopbackPort)
        return EAI_NONAME;
    // Without the caller's flags: AI_ADDRCONFIG fails on a machine that has no address but loopback.
    addrinfo numeric{};
    numeric.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    numeric.ai_socktype = SOCK_STREAM;
    return resolve("127.0.0.1", loopbackPort, &numeric, result);
}
