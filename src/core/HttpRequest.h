#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

/// One HTTP request as a caller builds it.
struct HttpRequest {
    /// Sent as given ("GET", "POST", "PUT", "PATCH", "DELETE", "HEAD").
    std::string method = "GET";
    /// An absolute https address.
    std::string url;
    /// Sent in this order; names and values must not hold CR, LF or NUL.
    std::vector<std::pair<std::string, std::string>> headers;
    /// The request body, sent as is when present.
    std::optional<std::string> body;
};

} // namespace core
