#include "app/SelfTest.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace app {
namespace {

TEST(SelfTestVerdict, PassesOnlyWhenTheRootLoadedAndNothingWasReported)
{
    {
        SelfTest check;
        qDebug("ordinary chatter is not a problem");
        qInfo("neither is information");
        EXPECT_TRUE(check.problems().isEmpty());
        EXPECT_EQ(check.verdict(true), 0);
        EXPECT_EQ(check.verdict(false), 1);
    }
    {
        SelfTest check;
        qWarning("qrc:/Root.qml:3: ReferenceError: nothing is not defined");
        qCritical("a critical failure");
        EXPECT_EQ(check.problems().size(), 2);
        EXPECT_EQ(check.verdict(true), 1);
    }
}

} // namespace
} // namespace app
