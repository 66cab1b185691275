#include "NoticeScene.h"

#include "account/ui/NoticeArchiveController.h"

#include "ui/design/PlatformUi.h"

#include <QAbstractItemModelTester>

#include <chrono>
#include <exception>
#include <string>
#include <vector>

namespace account::ui {
namespace {

using test::noticeOf;
using testing_support::jsonReply;

class NoticeArchiveTest : public test::NoticeScene {
protected:
    void answerPage(const std::vector<ServiceNotice>& items, const std::string& next = "")
    {
        std::string json;
        for (const ServiceNotice& notice : items) {
            if (!json.empty()) {
                json += ',';
            }
            json += test::jsonOf(notice);
        }
        fake.server().reply("POST", "/v1/app/notices/query", jsonReply(200, R"({"items":[)" + json + "]" + next + "}"));
    }

    /// The controller of the archive on show: the scene itself, or one opened over the window.
    [[nodiscard]] NoticeArchiveController* archive() const
    {
        QQuickItem* opened = item("service-notice-archive");
        return (opened != nullptr ? opened : scene.root())->findChild<NoticeArchiveController*>();
    }

    /// The list page's items: their kinds, and for notices the number they end in.
    [[nodiscard]] std::string listed() const
    {
        std::string rows;
        for (const auto& row : archive()->listItems()->items()) {
            if (!rows.empty()) {
                rows += ',';
            }
            rows += (row.kind == QStringLiteral("notice") ? row.key.right(1) : row.kind).toStdString();
        }
        return rows;
    }
};

TEST_F(NoticeArchiveTest, TheEntryOpensTheArchiveAndHoldsThePopUpBackWhileOpen)
{
    publish({ noticeOf(1) });
    fake.server().reply(
        "POST", "/v1/app/notices/query", jsonReply(200, R"({"items":[]})").afterDelay(std::chrono::seconds(10)));
    ASSERT_TRUE(load("Item { ServiceNoticeEntry { width: 400 } }"));
    EXPECT_TRUE(drawsSomething()) << "the entry card";
    click("service-notice-entry");
    ASSERT_TRUE(waitFor([&] { return shows("service-notice-archive"); }));
    EXPECT_TRUE(notices->state().value().manualOpen);
    EXPECT_EQ(listed(), "header,1,loading") << "cached notices show while page 0 loads";

    // Leaving the page with the archive open lets the pop-up go on.
    scene.load("import QtQuick\nItem {}", design::testing::SceneTheme {}, { 420, 720 });
    EXPECT_FALSE(notices->state().value().manualOpen);
}

TEST_F(NoticeArchiveTest, PagesReplaceThenAppendWithoutRepeatsAndOpenToTheirDetail)
{
    publish({ noticeOf(9) });
    answerPage({ noticeOf(1, [](auto& n) { n.pinned = true; }), noticeOf(2) }, R"(,"next_offset":2)");
    ASSERT_TRUE(load("ServiceNoticeArchive { objectName: \"archive\"; signal done(); onClosed: done() }"));
    ASSERT_TRUE(waitFor([&] { return listed() == std::string("header,1,2,more"); })) << listed();
    QAbstractItemModelTester tester(archive()->listItems(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_TRUE(drawsSomething());

    answerPage({ noticeOf(2, [](auto& n) { n.title = "重复的"; }), noticeOf(3) });
    archive()->loadMore();
    ASSERT_TRUE(waitFor([&] { return listed() == std::string("header,1,2,3"); })) << listed();
    EXPECT_EQ(
        archive()->listItems()->items()[2].payload.toMap()[QStringLiteral("title")], QStringLiteral("公告标题 2"));
    EXPECT_EQ(fake.requestsTo("POST", "/v1/app/notices/query").back().body, R"({"offset":2})");

    archive()->open(QString::fromStdString(noticeOf(1).id));
    EXPECT_TRUE(archive()->detail());
    const QVariantMap shown = archive()->detailItems()->items()[1].payload.toMap();
    EXPECT_EQ(shown[QStringLiteral("date")], QStringLiteral("1970-01-01 08:00"));
    EXPECT_EQ(archive()->listItems()->items()[1].payload.toMap()[QStringLiteral("date")], QStringLiteral("1970-01-01"));
    ASSERT_TRUE(waitFor([&] { return notices->state().value().readGeneration == 1; })) << "opening marks it read";
    ASSERT_TRUE(waitFor([&] { return item("service-notice-detail-page")->opacity() == 1; })) << "the page motion ends";
    EXPECT_FALSE(shows("service-notice-list-page"));
    EXPECT_TRUE(drawsSomething()) << "the detail page";

    QSignalSpy closed(scene.root(), SIGNAL(done()));
    archive()->back();
    EXPECT_FALSE(archive()->detail());
    EXPECT_EQ(closed.count(), 0);
    archive()->back();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(NoticeArchiveTest, AFailedPageShowsItsTextAndRetriesTheSameOffset)
{
    fake.server().reply("POST", "/v1/app/notices/query", jsonReply(503, R"({"detail":"公告服务维护中"})"));
    ASSERT_TRUE(load("ServiceNoticeArchive {}"));
    ASSERT_TRUE(waitFor([&] { return listed() == std::string("header,error"); })) << listed();
    EXPECT_EQ(
        archive()->listItems()->items()[1].payload.toMap()[QStringLiteral("text")], QStringLiteral("公告服务维护中"));
    EXPECT_TRUE(drawsSomething()) << "the error panel";

    answerPage({});
    archive()->retry();
    ASSERT_TRUE(waitFor([&] { return listed() == std::string("header,empty"); })) << listed();
    EXPECT_EQ(fake.requestsTo("POST", "/v1/app/notices/query").back().body, R"({"offset":0})");
}

// An answer the archive cannot read shows the archive's own text; what went wrong inside is for the
// app's handler, never for the screen.
TEST_F(NoticeArchiveTest, AMalformedPageShowsTheArchivesTextAndNeverTheFailuresOwn)
{
    std::vector<std::string> reported;
    design::PlatformUi::of(scene.engine())->setFailureHandler([&](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& thrown) {
            reported.emplace_back(thrown.what());
        }
    });
    fake.server().reply("POST", "/v1/app/notices/query", jsonReply(200, R"({"next_offset":2})"));
    ASSERT_TRUE(load("ServiceNoticeArchive {}"));
    ASSERT_TRUE(waitFor([&] { return listed() == std::string("header,error"); })) << listed();
    EXPECT_EQ(archive()->listItems()->items()[1].payload.toMap()[QStringLiteral("text")].toString().toStdString(),
        "公告暂不可用，请重试");
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_NE(reported[0].find("items"), std::string::npos) << reported[0];
}

// The screen may go, and the service notices right after it, while a page is still being asked
// for: the request is cut short and nothing of the notices is used once they are gone.
TEST_F(NoticeArchiveTest, LeavingWhileAPageLoadsEndsTheRequestBeforeTheScreenIsGone)
{
    fake.server().reply(
        "POST", "/v1/app/notices/query", jsonReply(200, R"({"items":[]})").afterDelay(std::chrono::seconds(10)));
    ASSERT_TRUE(load("ServiceNoticeArchive {}"));
    ASSERT_TRUE(waitFor([&] { return !fake.requestsTo("POST", "/v1/app/notices/query").empty(); }));

    const auto start = std::chrono::steady_clock::now();
    delete archive();
    notices.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
} // namespace account::ui
