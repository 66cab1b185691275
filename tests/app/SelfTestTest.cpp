#include "app/SelfTest.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <thread>
#include <vector>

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

TEST(SelfTestRequest, IsReadFromTheArgumentsAfterTheProgramsName)
{
    const struct {
        std::vector<const char*> arguments;
        bool requested;
    } cases[] = {
        { { "scorvane" }, false },
        { { "scorvane", "--self-test" }, true },
        { { "scorvane", "--report-first-frame", "--self-test" }, true },
        { { "scorvane", "--self-testing" }, false },
        { { "--self-test" }, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SelfTest::requested(static_cast<int>(c.arguments.size()), c.arguments.data()), c.requested)
            << c.arguments.back();
    }
}

TEST(SelfTestVerdict, CollectsEveryWarningOfManyThreadsAtOnce)
{
    // What the check passes on goes nowhere, so the flood stays out of the test's output.
    const QtMessageHandler outer = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    constexpr int kThreads = 8;
    constexpr int kWarnings = 500;
    {
        SelfTest check;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < kWarnings; ++i) {
                    qWarning("worker %d warning %d", t, i);
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(check.problems().size(), kThreads * kWarnings);
    }
    qInstallMessageHandler(outer);
}

} // namespace
} // namespace app
