#pragma once

namespace QEL::test {

/// The names below this domain lead to the loopback service, and never to a name server.
inline constexpr char kLoopbackDomain[] = ".kvx.example";

/// The environment variable that holds the port of the loopback service.
///
/// It is defined beside the replacement for `getaddrinfo`, so whoever uses it links that too. The
/// linker would not take it from the archive otherwise: the sanitizers define the function themselves.
extern const char kLoopbackPortVariable[];

} // namespace QEL::test
