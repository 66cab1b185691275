#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace djmax::ui {

/// The two bounds typed in the filter sheet's range fields, when both read as decimal numbers
/// (white space around them allowed; a comma or a percent sign is not) with
/// 0 ≤ minimum ≤ maximum ≤ 100. None otherwise.
[[nodiscard]] std::optional<std::pair<double, double>> rateRange(std::string_view minText, std::string_view maxText);

/// The fields show their error: something is typed and it is no valid range.
[[nodiscard]] bool rateInvalid(std::string_view minText, std::string_view maxText);

/// A bound as its field shows it: "95.0", "99.5"; empty for none. Reads back as the same number.
[[nodiscard]] std::string boundText(std::optional<double> bound);

} // namespace djmax::ui
