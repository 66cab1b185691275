#include "support/qt/QuickFind.h"
#include "ui/design/harness/WidgetScene.h"

#include "support/qt/PumpUntil.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace design {
namespace {

using namespace testing;

/// A page inside the window's back input, with a button that opens a menu, a question whose
/// answer is told in a second dialog, and a count of the backs the page heard.
const QByteArray kFocusPage = R"qml(
BackInput {
    id: root
    focus: true
    property int backs: 0
    BackHandler { onBack: root.backs += 1 }
    FocusScope {
        objectName: "page"
        anchors.fill: parent
        focus: true
        PushButton {
            id: opener
            objectName: "opener"
            text: "当前难度 ▾"
            onClicked: menu.open()
            DropMenu {
                id: menu
                y: opener.height
                DropMenuItem { objectName: "pick"; text: "Hard" }
                DropMenuItem { objectName: "ask"; text: "保存"; onTriggered: question.open() }
            }
        }
    }
    ModalDialog {
        id: question
        objectName: "question"
        title: "保存曲绘？"
        buttons: PushButton {
            objectName: "confirm"
            text: "保存"
            onClicked: {
                question.close()
                answer.open()
            }
        }
    }
    ModalDialog {
        id: answer
        objectName: "answer"
        title: "已保存"
        buttons: PushButton { objectName: "answer-ok"; text: "知道了"; onClicked: answer.close() }
    }
}
)qml";

class FocusReturnScene : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadWidget(scene, kFocusPage, sceneTheme(Shade::Light, GetParam()), { 420, 800 }));
        window()->show();
        window()->requestActivate();
        ASSERT_TRUE(testing_support::pumpUntil([&] { return window()->isActive(); }));
    }

    QQuickWindow* window() { return scene.root()->window(); }

    QQuickItem* inWindow(const char* name)
    {
        return testing_support::findItem(window()->contentItem(), QString::fromUtf8(name));
    }

    void click(const char* name)
    {
        QQuickItem* item = inWindow(name);
        ASSERT_NE(item, nullptr) << name;
        settleMotion();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
        settleMotion();
    }

    /// Steps the clock until every entry and exit has run, and lets layouts settle.
    void settleMotion()
    {
        for (int i = 0; i < 40; ++i) {
            clock.advanceBy(16);
        }
        settle(scene);
    }

    /// Presses Esc and answers whether the page heard a back.
    bool pageHearsBack()
    {
        const int before = scene.root()->property("backs").toInt();
        QTest::keyClick(window(), Qt::Key_Escape);
        return scene.root()->property("backs").toInt() == before + 1;
    }

    ManualAnimationDriver clock;
    OffscreenScene scene;
};

TEST_P(FocusReturnScene, AClosedMenuGivesTheKeyboardBackToItsButton)
{
    click("opener");
    ASSERT_TRUE(inWindow("pick")->isVisible());
    click("pick");
    EXPECT_TRUE(inWindow("opener")->hasActiveFocus());
    EXPECT_TRUE(pageHearsBack());

    // Dismissed by Esc, the menu goes without a back of the page; the next Esc is the page's.
    click("opener");
    QTest::keyClick(window(), Qt::Key_Escape);
    settleMotion();
    EXPECT_EQ(scene.root()->property("backs").toInt(), 1);
    EXPECT_TRUE(inWindow("opener")->hasActiveFocus());
    EXPECT_TRUE(pageHearsBack());
}

TEST_P(FocusReturnScene, ADialogThatAnswersAQuestionGivesTheKeyboardBackToThePage)
{
    click("opener");
    click("ask");
    ASSERT_TRUE(itemNamed(scene, "question")->property("opened").toBool());
    click("confirm");
    ASSERT_TRUE(itemNamed(scene, "answer")->property("opened").toBool());
    EXPECT_FALSE(scene.root()->isAncestorOf(window()->activeFocusItem())) << "the open answer holds the keyboard";
    click("answer-ok");
    EXPECT_TRUE(inWindow("opener")->hasActiveFocus());
    EXPECT_TRUE(pageHearsBack());

    // The same when the answer is dismissed by Esc.
    click("opener");
    click("ask");
    click("confirm");
    QTest::keyClick(window(), Qt::Key_Escape);
    settleMotion();
    ASSERT_FALSE(itemNamed(scene, "answer")->property("present").toBool());
    EXPECT_EQ(scene.root()->property("backs").toInt(), 1);
    EXPECT_TRUE(pageHearsBack());
}

INSTANTIATE_TEST_SUITE_P(Motion, FocusReturnScene, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& motion) { return motion.param ? "Reduced" : "Full"; });

} // namespace
} // namespace design
