#pragma once

#include <string_view>

/// The texts of the DJMAX records that reach the user: the notes of a recommendation and a goal
/// plan, a refused score list and the demo player's name.
namespace djmax::texts {

/// Why the recommendations list nothing: no records yet, records without their DJ POWER, too few
/// records near the player's, or none worth playing.
inline constexpr std::string_view kRefreshFirst = "先刷新成绩";
inline constexpr std::string_view kIncompleteRecords = "成绩资料不完整";
inline constexpr std::string_view kTooFewSimilar = "相近成绩不足";
inline constexpr std::string_view kNothingSuitable = "暂无合适推荐";

/// A goal plan's note: no records, the goal reached, no conversion to check the route with, and
/// a route that covers all or only part of the gap.
inline constexpr std::string_view kBindAndRefreshFirst = "先绑定并刷新成绩";
inline constexpr std::string_view kGoalReached = "目标已达到";
inline constexpr std::string_view kNoConversion = "缺少可核对的换算资料，请刷新成绩；仍可使用自动推荐";
inline constexpr std::string_view kRouteCoversGap = "参考路线可覆盖目标差距";
inline constexpr std::string_view kRouteCoversPart = "当前可靠推荐只能覆盖部分差距";

/// A score list with two different records of one chart.
inline constexpr std::string_view kConflictingRecords = "成绩包含冲突记录";

/// The demo player's nickname.
inline constexpr std::string_view kDemoNickname = "演示模式";

} // namespace djmax::texts
