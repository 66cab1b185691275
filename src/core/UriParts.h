#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace core {

/// The parts of a URI reference that the app reads: scheme, host, user info and port.
struct UriParts {
    /// As written; absent when the reference has none.
    std::optional<std::string> scheme;
    /// Percent-decoded; absent when there is no authority or its host is empty. An IP literal
    /// keeps its brackets ("[::1]").
    std::optional<std::string> host;
    /// The percent-decoded user name, followed by ":" and the decoded password when one is given
    /// (the user name is then empty when absent).
    std::optional<std::string> userInfo;
    /// −1 when no port is given.
    std::int32_t port = -1;

    friend bool operator==(const UriParts&, const UriParts&) = default;

    [[nodiscard]] std::int32_t hashCode() const;

    /// "UriParts(scheme=…, host=…, userInfo=…, port=…)", "null" for an absent part.
    [[nodiscard]] std::string toString() const;
};

} // namespace core

template <> struct std::hash<core::UriParts> {
    std::size_t operator()(const core::UriParts& parts) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(parts.hashCode()));
    }
};
