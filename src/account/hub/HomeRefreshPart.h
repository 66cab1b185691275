#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace account::hub {

/// A home refresh's problem texts, each beginning with its part's name and "：".
using ProblemTexts = std::vector<std::string>;

/// Runs `block` under a limit of `limitMillis` on the task's clock and returns its problems. A
/// time-out of this limit gives [name + "：连接超时，可稍后重试"], any other failure
/// [name + "：暂未完成，请稍后重试"]; the caller's own cancellation (its time limit included) passes
/// through. Worker thread only.
[[nodiscard]] ProblemTexts homeRefreshPart(
    std::string_view name, std::int64_t limitMillis, const std::function<ProblemTexts()>& block);

/// One optional problem as a part's list: [prefix + "：" + text], or none.
[[nodiscard]] ProblemTexts problemOf(std::string_view name, const std::optional<std::string>& text);

} // namespace account::hub
