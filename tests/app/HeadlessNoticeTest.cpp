/*
 * Checks that headlessNotice() gives a text on Qt platforms without a window, and an empty one on
 * desktop platforms or in a self-test run.
 */
#include "app/HeadlessNotice.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(HeadlessNotice, TellsAHeadlessRunHowToStopAndStaysQuietOtherwise)
{
    const QString notice = headlessNotice(QStringLiteral("offscreen"), false);
    EXPECT_TRUE(notice.contains(QStringLiteral("without a window"))) << qPrintable(notice);
    EXPECT_TRUE(notice.contains(QStringLiteral("Ctrl+C"))) << qPrintable(notice);
    EXPECT_FALSE(headlessNotice(QStringLiteral("minimal"), false).isEmpty());

    // Same platform as the first call, so the flag alone silences the notice.
    EXPECT_TRUE(headlessNotice(QStringLiteral("offscreen"), true).isEmpty()) << "the self-test ends by itself";
    EXPECT_TRUE(headlessNotice(QStringLiteral("xcb"), false).isEmpty());
    EXPECT_TRUE(headlessNotice(QStringLiteral("wayland"), false).isEmpty());
}

} // namespace
} // namespace app
