#pragma once

#include "support/fault.h"
#include "support/http_messages.h"

#include <functional>
#include <memory>

namespace QEL::test {

/// An HTTPS server on a free port of 127.0.0.1, which records requests and injects faults.
///
/// While it lives, every host "<name>.kvx.example" leads to it and this process trusts its certificate.
/// Both work through the environment, so there is one service at a time. Another process needs
/// `KVX_LOOPBACK_PORT`, `SSL_CERT_FILE`, and the module kvx_loopback_resolver in `LD_PRELOAD`.
///
/// All members may be called from any thread, handlers included. A pattern is a regular expression for
/// the whole decoded path.
class LoopbackService {
public:
    using Handler = std::function<Response(const Request&)>;
    using Filter = std::function<bool(const Request&)>;

    enum class Trust { kTrusted, kUntrusted };

    /// One of the base URLs that lead here.
    static constexpr char kUrl[] = "https://api.kvx.example";

    /// Serves from the moment it returns. Throws `std::runtime_error` if it cannot.
    explicit LoopbackService(Trust trust = Trust::kTrusted);

    /// Lifts all faults and waits for the requests under way.
    ~LoopbackService();

    /// Answers matching requests. The route added last wins; a request without one gets 404.
    ///
    /// Each connection has a thread of its own, so handlers run in parallel and may block. If one throws,
    /// the answer is 500.
    /// @{
    void Route(std::string method, const std::string& pattern, Handler handler);
    void Route(std::string method, const std::string& pattern, Response response);
    /// @}

    /// Spoils the next `times` matching requests. A request meets one fault at most: the earliest injected
    /// that is not used up or lifted. The result lives as long as the service. A filter runs under the
    /// service's lock, and so must not call it.
    /// @{
    InjectedFault& Inject(Filter filter, Fault fault, int times = kAlways);
    InjectedFault& Inject(const std::string& pattern, Fault fault, int times = kAlways);
    /// @}

    /// The matching requests so far, in the order of their arrival. Spoiled ones are among them.
    std::vector<Request> Requests(const std::string& pattern = ".*") const;

    /// The values of `KVX_LOOPBACK_PORT` and `SSL_CERT_FILE` for another process.
    /// @{
    int Port() const;
    const std::string& CertificateFile() const;
    /// @}

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace QEL::test
