#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax::ui {

/// The problem texts of one part of a home refresh.
using HomeRefreshBlock = std::function<std::vector<std::string>()>;

/// Runs one named part of a home refresh under a time limit and returns its problem texts: the block's
/// own, or one text of the part's name followed by "：连接超时，可稍后重试" when the limit passed, or by
/// "：暂未完成，请稍后重试" when the block failed. A cancellation of the calling task passes through.
/// Inside a task, on a worker.
[[nodiscard]] std::vector<std::string> homeRefreshPart(
    std::string_view name, std::int64_t timeoutMillis, const HomeRefreshBlock& block);

} // namespace djmax::ui
