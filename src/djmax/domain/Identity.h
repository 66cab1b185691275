#pragma once

#include <cstdint>
#include <string>

namespace djmax {

/// The owner of an access token, as the archive service reports it.
struct Identity {
    bool success = false;
    std::int64_t userNo = 0;
    std::string nickname;

    [[nodiscard]] bool operator==(const Identity& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
