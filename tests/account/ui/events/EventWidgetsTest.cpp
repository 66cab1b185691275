// The events screen's widget kit on its own: the pager's arrows, the rules that unfold, and the
// icons of the cards' buttons, on both themes.

#include "support/qt/QuickFind.h"
#include "ui/design/harness/ManualAnimationDriver.h"
#include "ui/design/harness/WidgetScene.h"

#include <gtest/gtest.h>

#include <QQuickItem>

namespace account::ui::events::test {
namespace {

using design::testing::Shade;

// Each test runs once for the dark and once for the light theme, through the Shade parameter. load
// has to succeed before the scene is searched for items.
class EventWidgetsTest : public ::testing::TestWithParam<Shade> {
protected:
    // Puts the module import before the snippet, so tests write only the widget itself. The window
    // is 420 px wide, the same as the widgets in the snippets, so an overflow shows as a right
    // edge past 420.
    bool load(const QByteArray& body, bool reduced = false)
    {
        return design::testing::loadWidget(scene, "import Scorvane.Account.Events\n" + body,
            design::testing::sceneTheme(GetParam(), reduced), { 420, 400 });
    }

    /// The icon drawn inside the button named `button`, or null.
    [[nodiscard]] QQuickItem* iconOf(const char* button) const
    {
        return testing_support::findItem(design::testing::itemNamed(scene, button), QStringLiteral("buttonIcon"));
    }

    /// Where the label of the button named `button` draws its text, in scene pixels.
    [[nodiscard]] QRectF textOf(const char* button) const
    {
        QList<QQuickItem*> found;
        design::testing::collectItems(design::testing::itemNamed(scene, button), QStringLiteral("buttonLabel"), found);
        // Without a label the result is an empty rectangle with its edges at 0.
        if (found.isEmpty()) {
            return {};
        }
        const QQuickItem* label = found.first();
        // The label item can be wider than its text, so its own box would say little about where
        // the glyphs are. With a start of 30 and a content width of 40 the rectangle runs from 30
        // to 70, however wide the item is.
        const qreal start = label->property("textStart").toReal();
        return label->mapRectToScene(QRectF(start, 0, label->property("contentWidth").toReal(), label->height()));
    }

    // The item's whole box in scene pixels, so items with different parents can be compared. The
    // item must not be null.
    [[nodiscard]] QRectF boundsOf(const QQuickItem* item) const
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // Made before anything animates, so the rules move only when the test says.
    design::testing::ManualAnimationDriver clock;
    // Declared after the clock and therefore destroyed before it, so no animation in the scene
    // outlives its driver.
    design::testing::OffscreenScene scene;
};

TEST_P(EventWidgetsTest, ThePagerStepsWithArrowIconsBesideTheirLabels)
{
    ASSERT_TRUE(load(R"(
EventPager {
    width: 420
    text: "历史第 2 页"
    previousEnabled: true
    nextEnabled: true
    previousLabel: "较新记录"
    nextLabel: "更早记录"
}
)"));
    design::testing::settle(scene);
    EXPECT_EQ(design::testing::textOf(scene, "event-pager-previous"), QStringLiteral("较新记录"));
    EXPECT_EQ(design::testing::textOf(scene, "event-pager-next"), QStringLiteral("更早记录"));
    // The flag tells on which side of the label the arrow belongs: left for the step back, right
    // for the step forward.
    const struct {
        const char* button;
        const char* icon;
        bool before;
    } steps[] = { { "event-pager-previous", "filled/keyboard_arrow_left", true },
        { "event-pager-next", "filled/keyboard_arrow_right", false } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        const QQuickItem* icon = iconOf(step.button);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->property("name").toString(), QString::fromUtf8(step.icon));
        EXPECT_EQ(icon->width(), 18);
        const QRectF drawn = boundsOf(icon);
        const QRectF text = textOf(step.button);
        EXPECT_LE(std::abs(drawn.center().y() - text.center().y()), 1.0);
        if (step.before) {
            // Together with the next check this allows a gap of 0 to 10 px: the arrow may not
            // cover the label, nor drift away to the button's edge.
            EXPECT_LE(drawn.right(), text.left());
            EXPECT_GE(drawn.right(), text.left() - 10) << "the arrow keeps beside its label";
        } else {
            EXPECT_GE(drawn.left(), text.right());
            EXPECT_LE(drawn.left(), text.right() + 10) << "the arrow keeps beside its label";
        }
        EXPECT_LE(boundsOf(design::testing::itemNamed(scene, step.button)).right(), 420);
    }
    // The page text stands with equal free space to both steps.
    const QRectF previous = boundsOf(design::testing::itemNamed(scene, "event-pager-previous"));
    const QQuickItem* text = design::testing::itemNamed(scene, "event-pager-text");
    const QRectF page = boundsOf(text);
    // The text item may reach further than the drawn text, so the right edge comes from the
    // content width, counted from the item's left edge. Using the item's box would compare the
    // wrong gap.
    const qreal drawnRight = page.left() + text->property("contentWidth").toReal();
    const QRectF next = boundsOf(design::testing::itemNamed(scene, "event-pager-next"));
    EXPECT_NEAR(page.left() - previous.right(), next.left() - drawnRight, 1.0);
}

TEST_P(EventWidgetsTest, TheRulesBodyUnfoldsAsItFadesInAndFoldsAsItFadesOut)
{
    // In a raw string \n stays two characters. The QML string literal turns them into line breaks,
    // which gives the body several lines to unfold.
    ASSERT_TRUE(load(R"(
EventRules {
    width: 420
    body: "1. 活动期间以 Bot 审核的成绩照片为准。\n2. 每人只能选择一个 DJMAX 键位。\n3. 积分由管理员审核后发放。"
}
)"));
    QQuickItem* rules = scene.root();
    QQuickItem* fold = design::testing::itemNamed(scene, "event-rules-fold");
    QQuickItem* body = design::testing::itemNamed(scene, "event-rules-body");
    ASSERT_NE(fold, nullptr);
    ASSERT_NE(body, nullptr);
    design::testing::settle(scene);
    EXPECT_FALSE(fold->isVisible());
    EXPECT_EQ(fold->implicitHeight(), 0);
    // The open fold is 4 px taller than the body inside it. The check below makes sure there is
    // enough height for a partial one to be told from both ends.
    const qreal full = body->implicitHeight() + 4;
    ASSERT_GT(full, 40);
    // Advances in ticks of 10 ms, much as frames would, instead of one jump. step(110) makes 11
    // ticks, and a time that is no multiple of 10 is rounded up to the next one.
    const auto step = [&](int ms) {
        for (int passed = 0; passed < ms; passed += 10) {
            clock.advanceBy(10);
        }
    };

    rules->setProperty("open", true);
    step(110);
    EXPECT_GT(fold->implicitHeight(), 0);
    EXPECT_LT(fold->implicitHeight(), full) << "the body unfolds rather than appearing whole";
    EXPECT_GT(body->opacity(), 0);
    EXPECT_LT(body->opacity(), 1);
    // Makes 260 ms since opening, by when height and opacity must have reached their ends exactly.
    step(150);
    EXPECT_EQ(fold->implicitHeight(), full);
    EXPECT_EQ(body->opacity(), 1);

    // Folding is held to shorter times: still partly open after 90 ms and gone after 210.
    rules->setProperty("open", false);
    step(90);
    EXPECT_GT(fold->implicitHeight(), 0);
    EXPECT_LT(fold->implicitHeight(), full) << "the body folds rather than vanishing";
    EXPECT_LT(body->opacity(), 1);
    step(120);
    EXPECT_EQ(fold->implicitHeight(), 0);
    EXPECT_FALSE(fold->isVisible());
}

TEST_P(EventWidgetsTest, UnderReducedMotionTheRulesBodyShowsAndHidesAtOnce)
{
    ASSERT_TRUE(load("EventRules { width: 420; body: \"以 Bot 审核为准。\" }", true));
    QQuickItem* fold = design::testing::itemNamed(scene, "event-rules-fold");
    ASSERT_NE(fold, nullptr);
    // The clock is not advanced in this test, so the new state has to be in place as soon as the
    // property is set.
    scene.root()->setProperty("open", true);
    EXPECT_TRUE(fold->isVisible());
    EXPECT_GT(fold->implicitHeight(), 0);
    EXPECT_EQ(design::testing::itemNamed(scene, "event-rules-body")->opacity(), 1);
    scene.root()->setProperty("open", false);
    EXPECT_FALSE(fold->isVisible());
}

TEST_P(EventWidgetsTest, TheCopyAndRefreshButtonsCarryTheirIcons)
{
    // The parentheses around the payload braces make QML read an object. Without them the braces
    // would be taken for a block of statements.
    ASSERT_TRUE(load(R"(
Column {
    width: 420
    EventVerifyCard {
        width: 420
        payload: ({ command: "/活动验证码 ev-a", qq: "", code: "", submitEnabled: false })
    }
    EventReferenceCard {
        width: 420
        payload: ({ refreshEnabled: true, hint: "尚无当前键位查分参考，可以先查分，也可凭照片参加。" })
    }
}
)"));
    design::testing::settle(scene);
    const struct {
        const char* button;
        const char* icon;
    } buttons[]
        = { { "events-verify-copy", "outlined/content_copy" }, { "events-reference-refresh", "outlined/refresh" } };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.button);
        const QQuickItem* icon = iconOf(button.button);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->property("name").toString(), QString::fromUtf8(button.icon));
        EXPECT_LE(boundsOf(icon).right(), textOf(button.button).left());
    }
}

// Runs the whole fixture for both shades, and shadeName supplies the suffix that tells the two
// runs apart in the results.
INSTANTIATE_TEST_SUITE_P(
    Shades, EventWidgetsTest, ::testing::Values(Shade::Dark, Shade::Light), design::testing::shadeName);

} // namespace
} // namespace account::ui::events::test
