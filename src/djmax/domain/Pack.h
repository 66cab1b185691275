#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {

/// One song pack of the catalog.
struct Pack {
    std::string dlcCode;
    std::string dlcName;
    std::optional<std::string> ymdt;

    [[nodiscard]] bool operator==(const Pack& other) const = default;
    [[nodiscard]] std::int32_t hashCode() const;
    [[nodiscard]] std::string toString() const;
};

} // namespace djmax
