/*
 * Checks that the switches which open the browser engine's remote tools disappear from a command
 * line, first from a string list, then in place from argc and argv together with two environment
 * variables. The second test expects different results with and without NDEBUG.
 */
#include "ui/web/DeveloperTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace ui::web {
namespace {

TEST(DeveloperToolsTest, DropsTheSwitchesThatOpenTheTools)
{
    // One leading dash counts as well as two, while the same word without a dash is an ordinary
    // argument and stays.
    const QStringList arguments { QStringLiteral("scorvane"), QStringLiteral("--remote-debugging-port=9222"),
        QStringLiteral("-remote-debugging-pipe"), QStringLiteral("--auto-open-devtools-for-tabs"),
        QStringLiteral("--self-test"), QStringLiteral("remote-debugging-port"), QStringLiteral("--disable-gpu") };
    EXPECT_EQ(withoutDeveloperToolSwitches(arguments),
        (QStringList { QStringLiteral("scorvane"), QStringLiteral("--self-test"),
            QStringLiteral("remote-debugging-port"), QStringLiteral("--disable-gpu") }));
}

TEST(DeveloperToolsTest, ClosesTheToolsOfAReleaseBuild)
{
    ::setenv("QTWEBENGINE_REMOTE_DEBUGGING", "9222", 1);
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --remote-debugging-port=9223", 1);
    char app[] = "scorvane";
    char port[] = "--remote-debugging-port=1";
    char test[] = "--self-test";
    // The array ends with a null pointer that argc does not count, as in main.
    char* argv[] = { app, port, test, nullptr };
    int argc = 3;
    closeDeveloperTools(argc, argv);
#ifdef NDEBUG
    EXPECT_EQ(std::getenv("QTWEBENGINE_REMOTE_DEBUGGING"), nullptr);
    EXPECT_STREQ(std::getenv("QTWEBENGINE_CHROMIUM_FLAGS"), "--disable-gpu");
    ASSERT_EQ(argc, 2);
    EXPECT_STREQ(argv[1], "--self-test");
    // The closing null has to move down with the arguments, so that code walking argv up to null
    // still stops at the right place.
    EXPECT_EQ(argv[2], nullptr);
#else
    EXPECT_STREQ(std::getenv("QTWEBENGINE_REMOTE_DEBUGGING"), "9222");
    EXPECT_EQ(argc, 3);
#endif
    ::unsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    ::unsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

} // namespace
} // namespace ui::web
