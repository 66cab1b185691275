#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace djmax {
struct GoalPlan;
struct GoalStep;
} // namespace djmax

namespace djmax::ui {

/// What "应用目标" does with the goal field's text.
struct GoalApply {
    /// Whether to store `value` (none removes the goal).
    bool write = false;
    std::optional<double> value;
    /// The field's error note when the text is refused.
    std::optional<std::string> error;

    [[nodiscard]] bool operator==(const GoalApply&) const = default;
};

/// A blank text removes the goal; a decimal number (white space around it allowed, no comma) that is
/// finite, from 0 to 10000 and has at most two decimals is stored as typed; anything else is refused.
[[nodiscard]] GoalApply applyGoalInput(std::string_view input);

/// The field's text for a stored goal: "%.2f", or empty without one.
[[nodiscard]] std::string goalInputText(std::optional<double> stored);

/// "<mode>B 目标 DJ POWER".
[[nodiscard]] std::string goalHeading(std::int32_t button);
/// "当前 %.2f · 最高目标 10000", or "先绑定并刷新成绩，取得当前总分" without a current total.
[[nodiscard]] std::string goalCurrentLine(std::optional<double> current);
/// "目标 %.2f", followed by " · 还差 %.2f" when the plan knows the current total.
[[nodiscard]] std::string goalTargetLine(const GoalPlan& plan);
/// How far step `step` goes toward the target, 0 to 1; none when the plan has no positive gap.
[[nodiscard]] std::optional<float> goalStepProgress(const GoalPlan& plan, const GoalStep& step);
/// The note under the steps; empty for a plan without steps.
[[nodiscard]] std::string goalRouteNote(const GoalPlan& plan);

} // namespace djmax::ui
