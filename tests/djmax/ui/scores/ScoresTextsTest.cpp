#include "djmax/ui/scores/ScoresTexts.h"

#include <gtest/gtest.h>

namespace djmax::ui {
namespace {

TEST(ScoresTexts, TheRadarWithoutDataGivesItsReasonWhenThereIsOne)
{
    struct Case {
        QString reason;
        QString text;
    };
    const Case cases[] = {
        { QString(), QStringLiteral("数据不足") },
        { QStringLiteral("暂无成绩"), QStringLiteral("数据不足 · 暂无成绩") },
    };
    const ScoresTexts texts;
    for (const Case& c : cases) {
        EXPECT_EQ(texts.notEnoughData(c.reason), c.text) << c.reason.toStdString();
    }
}

} // namespace
} // namespace djmax::ui
