#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

/// One request as a loopback server received it.
struct RecordedRequest {
    std::string method;
    /// The request target exactly as sent: path, then "?" and the query when there is one.
    std::string target;
    /// The path as sent, percent-encoding kept, so tests see how a client encoded it.
    std::string path;
    /// The query after "?", as sent; empty when there is none.
    std::string query;
    /// Header fields by name; the server library keeps them sorted by name, not in wire order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The first value of the header `name` (compared without regard to ASCII case), if sent.
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;

    /// The value of the query parameter `name` as sent (not decoded), if present.
    [[nodiscard]] std::optional<std::string> queryValue(std::string_view name) const;
};

} // namespace testing_support
