/*
 * Turns the goal field's text into a decision to store, remove or refuse, and formats the goal and
 * plan lines the panel shows. Input is trimmed, parsed as a whole and then checked for range and
 * precision, so a refusal at any stage ends in the same error text. The plan functions treat an
 * unknown current total as a case of its own and leave out whatever depends on it.
 */
#include "djmax/ui/scores/GoalInput.h"

#include "core/TextFormat.h"
#include "core/text/Whitespace.h"
#include "djmax/domain/GoalPlan.h"
#include "djmax/ui/scores/ScoresTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace djmax::ui {

namespace {

/// The whole of `text` as a decimal number; a leading "+" is allowed, as the number readers of other
/// platforms allow it.
std::optional<double> parseDecimal(std::string_view text)
{
    // std::from_chars takes no leading plus, so one is dropped here. "+5" becomes "5", while "+-5"
    // and a lone "+" keep theirs and fail to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text: "12,5" stops at the comma after 12 and is refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool acceptable(double value)
{
    // std::from_chars also reads "inf" and "nan", hence the finite test before the range.
    if (!std::isfinite(value) || value < 0.0 || value > 10000.0) {
        return false;
    }
    const double hundredths = value * 100.0;
    // The tolerance absorbs binary rounding: 0.29 * 100 comes out just below 29 and passes,
    // whereas 12.345 gives about 1234.5, half a unit off, and fails.
    return std::abs(hundredths - std::round(hundredths)) < 0.000001;
}

} // namespace

GoalApply applyGoalInput(std::string_view input)
{
    if (core::text::isBlank(input)) {
        return { true, std::nullopt, std::nullopt };
    }
    const std::optional<double> value = parseDecimal(core::text::trim(input));
    if (value && acceptable(*value)) {
        return { true, value, std::nullopt };
    }
    return { false, std::nullopt, ScoresTexts::goalInputError().toStdString() };
}

std::string goalInputText(std::optional<double> stored)
{
    return stored ? core::format("%.2f", { *stored }) : "";
}

std::string goalHeading(std::int32_t button)
{
    return core::format(ScoresTexts::goalHeading().toStdString(), { button });
}

std::string goalCurrentLine(std::optional<double> current)
{
    return current ? core::format(ScoresTexts::goalCurrentLine().toStdString(), { *current })
                   : ScoresTexts::goalNoCurrent().toStdString();
}

std::string goalTargetLine(const GoalPlan& plan)
{
    std::string line = core::format(ScoresTexts::goalTargetLine().toStdString(), { plan.target });
    if (plan.current) {
        line
            += core::format(ScoresTexts::goalGapSuffix().toStdString(), { std::max(0.0, plan.target - *plan.current) });
    }
    return line;
}

std::optional<float> goalStepProgress(const GoalPlan& plan, const GoalStep& step)
{
    // Written as a negation so that a NaN gap also yields none; past this point the division has a
    // positive divisor.
    if (!plan.current || !(plan.target - *plan.current > 0.0)) {
        return std::nullopt;
    }
    const double gap = plan.target - *plan.current;
    const auto progress = static_cast<float>((step.after - *plan.current) / gap);
    // With a current total of 9000 and a target of 9100, a step ending at 9025 gives 0.25. Results
    // outside 0 to 1 are clamped.
    return std::min(1.0F, std::max(0.0F, progress));
}

std::string goalRouteNote(const GoalPlan& plan)
{
    if (plan.steps.empty()) {
        return {};
    }
    std::string route = ScoresTexts::goalRouteNote().toStdString();
    if (plan.remaining && *plan.remaining > 0.0) {
        route += ScoresTexts::goalRouteShort().toStdString();
    }
    return route;
}

} // namespace djmax::ui
