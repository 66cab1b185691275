#include "ui/platform/DesktopLinks.h"

#include "core/Failure.h"
#include "djmax/ui/design/TransientMessages.h"
#include "ui/platform/OpenUrl.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace ui {
namespace {

/// Stands in for the desktop's browser and mail program: takes every https, http and mailto
/// address that reaches the desktop, or, refusing, leaves them unopened.
class DesktopStandIn : public QObject {
    Q_OBJECT

public:
    explicit DesktopStandIn(bool accepting = true)
    {
        // A handler whose method does not exist makes the desktop report the address unopened.
        const char* method = accepting ? "take" : "missing";
        for (const char* scheme : { "https", "http", "mailto" }) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, method);
        }
    }

    // The handlers are global to the process. Left in place, they would point at a destroyed
    // object when the next test opens an address.
    ~DesktopStandIn() override
    {
        for (const char* scheme : { "https", "http", "mailto" }) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    std::vector<std::string> opened;

public Q_SLOTS:
    // Found by name through the meta-object, so it must stay a slot called take. Full encoding
    // keeps escapes such as %E5 comparable as plain text.
    void take(const QUrl& url) { opened.push_back(url.toString(QUrl::FullyEncoded).toStdString()); }
};

class DesktopLinksTest : public ::testing::Test {
protected:
    djmax::ui::TransientMessages messages;
    DesktopLinks links { messages };
    int failures = 0;
    std::vector<std::string> reported;

    // The returned function refers to the fixture's counter, so it must not be called after the
    // test has ended.
    [[nodiscard]] std::function<void()> countFailure()
    {
        return [this] { ++failures; };
    }
    [[nodiscard]] std::function<void(const std::string&)> report()
    {
        return [this](const std::string& text) { reported.push_back(text); };
    }
};

TEST_F(DesktopLinksTest, HandsWebAndMailAddressesToTheDesktop)
{
    DesktopStandIn desktop;
    links.open("https://v-archive.net/", countFailure());
    links.openBrowser("http://example.com/a?b=%E5%A4%9C", countFailure());
    links.openBrowser("mailto:dev@scorvane.net", countFailure());
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(desktop.opened,
        (std::vector<std::string> {
            "https://v-archive.net/", "http://example.com/a?b=%E5%A4%9C", "mailto:dev@scorvane.net" }));
}

TEST_F(DesktopLinksTest, KeepsEveryOtherAddressInsideAndReportsItAtOnce)
{
    DesktopStandIn desktop;
    for (const char* url :
        { "file:///etc/passwd", "youtube://results?search_query=x", "javascript:alert(1)", "not a url", "" }) {
        // Comparing with the count before each address shows that every one is reported exactly
        // once, and before openBrowser returns.
        const int before = failures;
        links.openBrowser(url, countFailure());
        EXPECT_EQ(failures, before + 1) << url;
    }
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(DesktopLinksTest, ADesktopThatRefusesReachesTheCallback)
{
    DesktopStandIn desktop(false);
    links.openBrowser("https://v-archive.net/", countFailure());
    EXPECT_EQ(failures, 1);
}

TEST_F(DesktopLinksTest, VideoSearchesOpenTheSitesWebSearchPage)
{
    DesktopStandIn desktop;
    // The title is escaped before it joins the query: the & in A&B becomes %26, or it would start
    // a new parameter. The key count 4 becomes 4B.
    links.searchVideo(0, "YouTube", "A&B", 4, "NM", report());
    links.searchVideo(1, "bilibili", "夜", 6, "MX", report());
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(desktop.opened,
        (std::vector<std::string> { "https://www.youtube.com/results?search_query=A%26B%20DJMAX%204B%20NM",
            "https://search.bilibili.com/all?keyword=%E5%A4%9C%20DJMAX%206B%20MX" }));
}

TEST_F(DesktopLinksTest, ARefusedVideoSearchReportsTheSiteOnceAndTriesNothingElse)
{
    DesktopStandIn desktop(false);
    links.searchVideo(1, "bilibili", "Night Road", 4, "SC", report());
    EXPECT_EQ(reported, (std::vector<std::string> { "无法打开 bilibili" }));
}

TEST_F(DesktopLinksTest, AnUnknownVideoSiteFailsBeforeAnythingOpens)
{
    DesktopStandIn desktop;
    // Sites 0 and 1 are known, so 2 is the first number out of range. It throws instead of using
    // the report callback.
    EXPECT_THROW(links.searchVideo(2, "?", "x", 4, "NM", report()), core::InvalidState);
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(DesktopLinksTest, MessagesGoToTheBarAndAFullQueueDropsTheRest)
{
    // Sent before anyone collects, so it is lost: the first text received below is 消息 0.
    links.showMessage("没有消息栏时丢弃");
    auto bar = messages.messages().collect();
    // Twelve messages are sent without reading. The queue keeps the first eight, 0 to 7, and drops
    // the newer ones rather than the oldest.
    for (int i = 0; i < 12; ++i) {
        links.showMessage("消息 " + std::to_string(i));
    }
    std::vector<std::string> shown;
    while (const std::optional<std::string> text = bar.tryReceive()) {
        shown.push_back(*text);
    }
    ASSERT_EQ(shown.size(), djmax::ui::TransientMessages::kBuffer);
    EXPECT_EQ(shown.front(), "消息 0");
    EXPECT_EQ(shown.back(), "消息 7");
}

TEST(OpenAppSettings, TheDesktopHasNoPageOfTheAppsOwn)
{
    int failures = 0;
    // The callback reports failure before the call returns, so callers must be ready for it to run
    // inside openAppSettings.
    openAppSettings([&] { ++failures; });
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace ui

#include "DesktopLinksTest.moc"
