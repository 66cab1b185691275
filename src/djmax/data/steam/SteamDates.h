#pragma once

#include "core/text/Zone.h"

#include <array>
#include <optional>
#include <string_view>

namespace core::text {
class Regex;
}

namespace djmax {

/// The English month names, in calendar order; a name's position + 1 is its month.
inline constexpr std::array<std::string_view, 12> MONTH_NAMES { "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December" };

/// The store's English month abbreviations, in calendar order.
inline constexpr std::array<std::string_view, 12> MONTH_SHORT_NAMES { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
    "Aug", "Sep", "Oct", "Nov", "Dec" };

/// The time zone of the CLEAR PASS calendar, "Asia/Seoul"; made on first use, the same zone for
/// every caller and thread.
[[nodiscard]] const core::text::Zone& SEOUL();

/// A store release date: a day of 1 to 19 digits, a blank, a month word, a comma, a blank and a
/// four-digit year ("12 Mar, 2020"); groups day, month word and year.
[[nodiscard]] const core::text::Regex& RELEASE_DATE_PATTERN();

/// The month (1–12) that `name` spells in `names`, exactly as written there; none otherwise.
[[nodiscard]] std::optional<int> monthOfName(const std::array<std::string_view, 12>& names, std::string_view name);

} // namespace djmax
