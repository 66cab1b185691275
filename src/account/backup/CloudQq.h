#pragma once

#include <cstdint>
#include <string>

namespace account::backup {

/// The QQ number that the account service holds for the account.
struct CloudQq {
    /// Empty when none is stored.
    std::string qq;
    /// The service's revision of the QQ record; 0 while it never stored one.
    std::int64_t revision = 0;

    friend bool operator==(const CloudQq&, const CloudQq&) = default;
};

} // namespace account::backup
