#include "djmax/ui/scores/GoalInput.h"

#include "djmax/domain/GoalPlan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace djmax::ui {
namespace {

struct InputCase {
    const char* input;
    bool write;
    std::optional<double> value;
};

class GoalInputTest : public ::testing::TestWithParam<InputCase> { };

TEST_P(GoalInputTest, AppliesOrRefuses)
{
    const InputCase& c = GetParam();
    const GoalApply decision = applyGoalInput(c.input);
    EXPECT_EQ(decision.write, c.write) << c.input;
    EXPECT_EQ(decision.value, c.value) << c.input;
    EXPECT_EQ(decision.error.has_value(), !c.write) << c.input;
    if (decision.error) {
        EXPECT_EQ(*decision.error, "请输入0至10000内的数字，最多两位小数");
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, GoalInputTest,
    ::testing::Values(InputCase { "8800.5", true, 8800.5 }, InputCase { "8800.50", true, 8800.5 },
        InputCase { "  8800.25\t", true, 8800.25 }, InputCase { "10000", true, 10000.0 }, InputCase { "0", true, 0.0 },
        InputCase { "9000.1", true, 9000.1 }, InputCase { "", true, std::nullopt },
        InputCase { "   ", true, std::nullopt }, InputCase { "8800.255", false, std::nullopt },
        InputCase { "10000.01", false, std::nullopt }, InputCase { "-1", false, std::nullopt },
        InputCase { "8800,5", false, std::nullopt }, InputCase { "NaN", false, std::nullopt },
        InputCase { "inf", false, std::nullopt }, InputCase { "1e400", false, std::nullopt },
        InputCase { "88a", false, std::nullopt }, InputCase { "--5", false, std::nullopt }));

GoalStep stepAfter(double after, double remaining)
{
    GoalStep step;
    step.after = after;
    step.remaining = remaining;
    return step;
}

TEST(GoalPanelTextTest, TargetLineAndProgress)
{
    GoalPlan plan;
    plan.target = 8500.0;
    plan.current = 9000.0;
    EXPECT_EQ(goalTargetLine(plan), "目标 8500.00 · 还差 0.00");
    EXPECT_EQ(goalStepProgress(plan, stepAfter(9100.0, 0.0)), std::nullopt);

    plan.target = 9100.0;
    EXPECT_EQ(goalTargetLine(plan), "目标 9100.00 · 还差 100.00");
    EXPECT_EQ(goalStepProgress(plan, stepAfter(8990.0, 110.0)), 0.0F);
    EXPECT_EQ(goalStepProgress(plan, stepAfter(9050.0, 50.0)), 0.5F);
    EXPECT_EQ(goalStepProgress(plan, stepAfter(9200.0, 0.0)), 1.0F);

    plan.current.reset();
    EXPECT_EQ(goalTargetLine(plan), "目标 9100.00");
    EXPECT_EQ(goalStepProgress(plan, stepAfter(9050.0, 50.0)), std::nullopt);
}

TEST(GoalPanelTextTest, RouteNoteAddsTheCoverageSentenceOnlyWithARemainder)
{
    GoalPlan plan;
    EXPECT_EQ(goalRouteNote(plan), "");
    plan.steps.push_back(stepAfter(1.0, 0.0));
    plan.remaining = 0.0;
    EXPECT_EQ(goalRouteNote(plan), "路线按顺序估计；未完成前仍以真实查询总分为准。");
    plan.remaining = 12.5;
    EXPECT_EQ(goalRouteNote(plan), "路线按顺序估计；未完成前仍以真实查询总分为准。当前可靠候选尚不能覆盖全部差距。");
}

TEST(GoalPanelTextTest, FieldAndHeaderTexts)
{
    EXPECT_EQ(goalInputText(9500.0), "9500.00");
    EXPECT_EQ(goalInputText(8800.5), "8800.50");
    EXPECT_EQ(goalInputText(std::nullopt), "");
    EXPECT_EQ(goalHeading(6), "6B 目标 DJ POWER");
    EXPECT_EQ(goalCurrentLine(8123.456), "当前 8123.46 · 最高目标 10000");
    EXPECT_EQ(goalCurrentLine(std::nullopt), "先绑定并刷新成绩，取得当前总分");
}

} // namespace
} // namespace djmax::ui
