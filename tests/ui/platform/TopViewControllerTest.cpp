#include "ui/platform/TopViewController.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace ui {
namespace {

TEST(TopViewController, IsNullWhileNoWindowIsShown)
{
    EXPECT_EQ(topViewController(), nullptr);
    QWindow hidden;
    EXPECT_EQ(topViewController(), nullptr);
    QWindow minimised;
    minimised.showMinimized();
    EXPECT_EQ(topViewController(), nullptr);
}

TEST(TopViewController, IsTheShownWindow)
{
    QWindow hidden;
    QWindow main;
    main.show();
    EXPECT_EQ(topViewController(), &main);
}

TEST(TopViewController, FollowsWindowsShownOverIt)
{
    QWindow main;
    main.show();
    QWindow sheet;
    sheet.setTransientParent(&main);
    sheet.show();
    QWindow alert;
    alert.setTransientParent(&sheet);
    EXPECT_EQ(topViewController(), &sheet);
    alert.show();
    EXPECT_EQ(topViewController(), &alert);
    alert.hide();
    sheet.hide();
    EXPECT_EQ(topViewController(), &main);
}

TEST(TopViewController, PrefersTheModalWindow)
{
    QWindow main;
    main.show();
    QWindow other;
    other.show();
    QWindow modal;
    modal.setModality(Qt::ApplicationModal);
    modal.show();
    EXPECT_EQ(topViewController(), &modal);
}

} // namespace
} // namespace ui
