#include "support/loopback_service.h"

#include "support/certificate.h"
#include "support/loopback_resolver.h"

#include <httplib.h>

#include <future>
#include <optional>
#include <utility>

// After a failed request, cpprestsdk closes its streams in continuations that nobody can wait for. Those
// still queued when the process exits are dropped, and LeakSanitizer would fail a test for them.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libcpprest.so";
}

namespace QEL::test {
namespace {

constexpr char kContentType[] = "Content-Type";
constexpr char kHiddenContentType[] = "Hidden-Content-Type";
constexpr int kNotFound = 404;
constexpr std::chrono::minutes kPatience{1};

/// Sets an environment variable, and puts back what it held.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* const previous = std::getenv(name))
            m_previous = previous;
        setenv(name, value.c_str(), /*replace=*/true);
    }
    ScopedVariable(const ScopedVariable&) = delete;

    ~ScopedVariable()
    {
        if (m_previous)
            setenv(m_name, m_previous->c_str(), /*replace=*/true);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

/// However many connections stall, the next one is served.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        std::erase_if(m_connections, [](const auto& connection) {
            return connection.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
        });
        m_connections.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { m_connections.clear(); }

private:
    std::vector<std::future<void>> m_connections;
};

// httplib takes form bodies apart. Without their type it hands them over as they came.
httplib::Server::HandlerResponse HideContentType(const httplib::Request& request, httplib::Response&)
{
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    if (auto header = headers.extract(kContentType)) {
        header.key() = kHiddenContentType;
        headers.insert(std::move(header));
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

// httplib makes up a Content-Type if there is none, so until here an empty one stands for none.
void DropEmptyContentType(const httplib::Request&, httplib::Response& response)
{
    if (response.get_header_value(kContentType).empty())
        response.headers.erase(kContentType);
}

Request Received(const httplib::Request& wire)
{
    Request request{wire.method, wire.target, wire.path, {wire.params.begin(), wire.params.end()},
                    {},          wire.body,   {}};
    for (const auto& [sentName, value] : wire.headers) {
        // These are httplib's notes on the connection.
        if (sentName.starts_with("REMOTE_") || sentName.starts_with("LOCAL_"))
            continue;
        std::string name = sentName == kHiddenContentType ? kContentType : sentName;
        for (char& character : name)
            character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        request.headers.emplace(std::move(name), value);
    }
    return request;
}

void Send(Response response, httplib::Response& wire)
{
    wire.status = response.status;
    wire.headers.insert(response.headers.begin(), response.headers.end());
    wire.set_header(kContentType, response.contentType);
    wire.body = std::move(response.body);
}

/// Sends the first half of the body, and the second if `goOn` says so.
void SendInHalves(Response response, httplib::Response& wire, std::function<bool()> goOn)
{
    std::string body = std::exchange(response.body, {});
    const size_t size = body.size();
    if (size > 0) {
        wire.set_content_provider(size, response.contentType,
                                  [body = std::move(body), goOn](size_t, size_t, httplib::DataSink& sink) {
                                      const size_t half = body.size() / 2;
                                      return sink.write(body.data(), half) && goOn() &&
                                             sink.write(body.data() + half, body.size() - half);
                                  });
        wire.headers.erase(kContentType);
    }
    Send(std::move(response), wire);
}

void ResetConnection(const httplib::Request& wire)
{
    const int connection = SSL_get_fd(wire.ssl);
    const linger atOnce{.l_onoff = true, .l_linger = 0};
    setsockopt(connection, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    // This closes the connection, and leaves httplib a descriptor that is still its own to close.
    const int unconnected = socket(AF_INET, SOCK_STREAM, 0);
    dup2(unconnected, connection);
    close(unconnected);
}

} // namespace

class LoopbackService::Impl {
public:
    explicit Impl(Trust trust)
    {
        Configure();
        Bind();
        m_portVariable.emplace(kLoopbackPortVariable, std::to_string(m_port));
        if (trust == Trust::kTrusted)
            m_trustVariable.emplace("SSL_CERT_FILE", m_certificate.File());
        m_listener = std::thread([this] { m_server.listen_after_bind(); });
        // Until the server runs, it would not notice being stopped.
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~Impl()
    {
        m_server.stop();
        LiftFaults();
        m_listener.join();
    }

    void Route(std::string method, const std::string& pattern, Handler handler)
    {
        const std::lock_guard lock(m_mutex);
        m_routes.push_front({std::move(method), std::regex(pattern), std::move(handler)});
    }

    InjectedFault& Inject(Filter filter, Fault fault, int times)
    {
        const std::lock_guard lock(m_mutex);
        m_faults.push_back({std::move(filter), std::make_unique<InjectedFault>(std::move(fault), times)});
        return *m_faults.back().fault;
    }

    std::vector<Request> Requests(const std::regex& pattern) const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Request> matching;
        for (const Request& request : m_requests) {
            if (std::regex_match(request.path, pattern))
                matching.push_back(request);
        }
        return matching;
    }

    int Port() const { return m_port; }
    const std::string& CertificateFile() const { return m_certificate.File(); }

private:
    struct RouteEntry {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    struct FaultEntry {
        Filter filter;
        std::unique_ptr<InjectedFault> fault;
    };

    void Configure()
    {
        m_server.new_task_queue = [] { return new ThreadPerConnection; };
        m_server.set_tcp_nodelay(true);
        // An idle connection would hold up the destructor.
        m_server.set_keep_alive_max_count(1);
        // Under a sanitizer, a crowd of clients takes its time.
        m_server.set_keep_alive_timeout(std::chrono::seconds(kPatience).count());
        m_server.set_read_timeout(kPatience).set_write_timeout(kPatience);
        m_server.set_pre_routing_handler(HideContentType).set_post_routing_handler(DropEmptyContentType);

        const httplib::Server::Handler serve = std::bind_front(&Impl::Serve, this);
        m_server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
    }

    void Bind()
    {
        m_server.set_socket_options([this](int socket) { m_socket = socket; });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // httplib's own backlog of 5 stalls parallel clients for seconds.
        if (m_port < 0 || listen(m_socket, SOMAXCONN) != 0)
            throw std::runtime_error("Cannot listen on 127.0.0.1");
    }

    void LiftFaults()
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& entry : m_faults)
            entry.fault->Lift();
    }

    /// Records a request and fills in its captures. Returns its handler and the fault that it meets, if any.
    std::pair<const Handler*, const InjectedFault*> Admit(Request& request)
    {
        const std::lock_guard lock(m_mutex);
        const Handler& handler = FindHandler(request);
        m_requests.push_back(request);
        for (const auto& [filter, fault] : m_faults) {
            if (filter(request) && fault->TryFire())
                return {&handler, fault.get()};
        }
        return {&handler, nullptr};
    }

    const Handler& FindHandler(Request& request) const
    {
        for (const RouteEntry& route : m_routes) {
            std::smatch match;
            if (route.method == request.method && std::regex_match(request.path, match, route.pattern)) {
                request.captures.assign(std::next(match.begin()), match.end());
                return route.handler;
            }
        }
        return m_notFound;
    }

    void Serve(const httplib::Request& received, httplib::Response& wire)
    {
        Request request = Received(received);
        const auto admitted = Admit(request);
        const Handler& handler = *admitted.first;
        const InjectedFault* const injected = admitted.second;
        if (!injected)
            return Send(handler(request), wire);

        switch (injected->m_fault.kind) {
        case Fault::Kind::kStatus:
            return Send(injected->m_fault.response, wire);
        case Fault::Kind::kReset:
            return ResetConnection(received);
        case Fault::Kind::kCutBody:
            return SendInHalves(handler(request), wire, [] { return false; });
        case Fault::Kind::kNotJson:
            Send(handler(request), wire);
            wire.body = "<html>Please sign in to the network</html>";
            return;
        case Fault::Kind::kSlowBody:
            return SendInHalves(handler(request), wire, [injected] {
                injected->Pause();
                return true;
            });
        case Fault::Kind::kDelay:
            injected->Pause();
            return Send(handler(request), wire);
        }
    }

    mutable std::mutex m_mutex;
    std::list<RouteEntry> m_routes; ///< A list, since handlers run while routes are added.
    std::vector<FaultEntry> m_faults;
    std::vector<Request> m_requests;
    const Handler m_notFound = [](const Request&) { return Response{.status = kNotFound, .body = "{}"}; };

    Certificate m_certificate{std::string("*") + kLoopbackDomain};
    httplib::SSLServer m_server{m_certificate.Get(), m_certificate.Key()};
    int m_socket = -1;
    int m_port = -1;
    std::optional<ScopedVariable> m_portVariable;
    std::optional<ScopedVariable> m_trustVariable;
    std::thread m_listener;
};

LoopbackService::LoopbackService(Trust trust) : m_impl(std::make_unique<Impl>(trust)) {}

LoopbackService::~LoopbackService() = default;

void LoopbackService::Route(std::string method, const std::string& pattern, Handler handler)
{
    m_impl->Route(std::move(method), pattern, std::move(handler));
}

void LoopbackService::Route(std::string method, const std::string& pattern, Response response)
{
    Route(std::move(method), pattern, [response = std::move(response)](const Request&) { return response; });
}

InjectedFault& LoopbackService::Inject(Filter filter, Fault fault, int times)
{
    return m_impl->Inject(std::move(filter), std::move(fault), times);
}

InjectedFault& LoopbackService::Inject(const std::string& pattern, Fault fault, int times)
{
    const auto matches = [path = std::regex(pattern)](const Request& request) {
        return std::regex_match(request.path, path);
    };
    return Inject(matches, std::move(fault), times);
}

std::vector<Request> LoopbackService::Requests(const std::string& pattern) const
{
    return m_impl->Requests(std::regex(pattern));
}

int LoopbackService::Port() const
{
    return m_impl->Port();
}

const std::string& LoopbackService::CertificateFile() const
{
    return m_impl->CertificateFile();
}

} // namespace QEL::test
