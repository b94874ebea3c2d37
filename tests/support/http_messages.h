#pragma once

#include <map>
#include <string>
#include <vector>

namespace QEL::test {

/// A request as the loopback service received it.
struct Request {
    std::string method;
    std::string target;                         ///< Path and query as they were on the wire.
    std::string path;                           ///< Decoded.
    std::map<std::string, std::string> query;   ///< Decoded.
    std::map<std::string, std::string> headers; ///< By lower-case name. One sent empty is not seen.
    std::string body;
    std::vector<std::string> captures; ///< The groups of the route's pattern, from the first.
};

/// An answer of the loopback service.
struct Response {
    int status = 200;
    std::string contentType = "application/json"; ///< If empty, the header is left out.
    std::string body = {};
    std::map<std::string, std::string> headers = {};
};

} // namespace QEL::test
