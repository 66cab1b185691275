#include "NoticeScene.h"

namespace account::ui {
namespace {

using test::noticeOf;

class NoticePopupTest : public test::NoticeScene {
protected:
    bool loadPopup(const char* allowed = "true")
    {
        return load(QByteArray("Item { AutomaticServiceNotice { objectName: \"popup\"; audience: \"djmax\"; allowed: ")
            + allowed + " } }");
    }
};

TEST_F(NoticePopupTest, ThePendingNoticeShowsAsPlainTextAndAnyCloseMarksItRead)
{
    publish({
        noticeOf(1, [](auto& n) { n.updated = 20, n.summary = "<b>摘要</b>", n.body = "<i>正文</i>"; }),
        noticeOf(2, [](auto& n) { n.updated = 10, n.summary = " \u3000"; }),
    });
    ASSERT_TRUE(loadPopup());
    ASSERT_TRUE(waitFor([&] { return shows("service-notice-dialog"); }));
    EXPECT_EQ(textOf("service-notice-title"), QStringLiteral("公告标题 1"));
    EXPECT_EQ(textOf("service-notice-summary"), QStringLiteral("<b>摘要</b>"));
    EXPECT_EQ(item("service-notice-body")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(drawsSomething());

    click("service-notice-confirm");
    ASSERT_TRUE(waitFor([&] { return textOf("service-notice-title") == QStringLiteral("公告标题 2"); }))
        << "the next pending notice follows";
    EXPECT_FALSE(shows("service-notice-summary")) << "a blank summary shows no note";
    click("service-notice-dismiss");
    ASSERT_TRUE(waitFor([&] { return !shows("service-notice-dialog"); })) << "取消 marks it read as well";
    EXPECT_EQ(notices->pending("djmax"), std::nullopt);
}

TEST_F(NoticePopupTest, ATapOutsideMarksTheNoticeRead)
{
    publish({ noticeOf(1) });
    ASSERT_TRUE(loadPopup());
    ASSERT_TRUE(waitFor([&] { return shows("service-notice-dialog"); }));
    (void)scene.render();
    QTest::mouseClick(scene.root()->window(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(waitFor([&] { return !shows("service-notice-dialog"); }));
}

TEST_F(NoticePopupTest, TheDialogHoldsTheKeyboardWhileUpAndGivesItBack)
{
    publish({ noticeOf(1, [](auto& n) { n.updated = 20; }), noticeOf(2, [](auto& n) { n.updated = 10; }) });
    ASSERT_TRUE(load("Item {\n"
                     "  TextInput { objectName: \"field\"; width: 200; height: 40; focus: true }\n"
                     "  AutomaticServiceNotice { objectName: \"popup\"; audience: \"djmax\"; allowed: false }\n"
                     "}"));
    QQuickWindow* window = scene.root()->window();
    QQuickItem* field = item("field");
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    QTest::keyClick(window, 'a');
    ASSERT_EQ(field->property("text").toString(), QStringLiteral("a"));

    item("popup")->setProperty("allowed", true);
    ASSERT_TRUE(waitFor([&] { return shows("service-notice-dialog"); }));
    for (const char key : { 'b', '\t', ' ' }) {
        QTest::keyClick(window, key);
    }
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("a")) << "nothing typed reaches the field beneath";
    EXPECT_FALSE(field->hasActiveFocus());

    // Enter closes the first; the second takes its place and keeps the keyboard.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return textOf("service-notice-title") == QStringLiteral("公告标题 2"); }));
    QTest::keyClick(window, 'c');
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("a"));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !shows("service-notice-dialog"); }));
    EXPECT_TRUE(waitFor([&] { return field->hasActiveFocus(); })) << "the keyboard goes back where it was";
    QTest::keyClick(window, 'd');
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("ad"));
    EXPECT_EQ(notices->pending("djmax"), std::nullopt);
}

TEST_F(NoticePopupTest, WaitsWhileAnythingHoldsItBack)
{
    publish({ noticeOf(1) });
    ASSERT_TRUE(loadPopup("false"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shows("service-notice-dialog")) << "held back by the caller";
    item("popup")->setProperty("allowed", true);
    ASSERT_TRUE(waitFor([&] { return shows("service-notice-dialog"); }));

    for (const auto& hold : std::vector<std::function<void(bool)>> {
             [&](bool on) { notices->manual(on); },
             [&](bool on) { notices->sceneBusy(on); },
         }) {
        hold(true);
        EXPECT_TRUE(waitFor([&] { return !shows("service-notice-dialog"); }));
        hold(false);
        EXPECT_TRUE(waitFor([&] { return shows("service-notice-dialog"); }));
    }
}

} // namespace
} // namespace account::ui
