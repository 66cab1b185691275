#pragma once

#include <string_view>

namespace account {

/// Whether `text` is 36 characters, each a lower-case hex digit or "-" (in any arrangement): the
/// form of account ids, storage ids, refresh request ids and notice ids.
[[nodiscard]] constexpr bool isAccountId(std::string_view text) noexcept
{
    if (text.size() != 36) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-')) {
            return false;
        }
    }
    return true;
}

} // namespace account
