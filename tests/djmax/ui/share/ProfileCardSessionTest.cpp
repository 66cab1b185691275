#include "FakePlatform.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/JoinedScope.h"
#include "support/qt/PumpUntil.h"
#include "ui/cards/CardDataException.h"
#include "ui/cards/CardFonts.h"
#include "ui/cards/ProfileCardContext.h"
#include "ui/cards/ProfileCardSession.h"
#include "ui/cards/page/ProfileCardLines.h"
#include "ui/room/ScreenWork.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace cards;
using namespace std::chrono_literals;
using share_test::FakePlatform;
using testing_support::pumpUntil;

TEST(CardSizesTest, PixelSizesBudgetAndPreview)
{
    EXPECT_EQ(cardPixelSize(CardLayout::Portrait, false), QSize(2160, 2880));
    EXPECT_EQ(cardPixelSize(CardLayout::Landscape, false), QSize(2880, 1620));
    EXPECT_EQ(cardPixelSize(CardLayout::Portrait, true), QSize(1080, 1440));
    EXPECT_EQ(cardPixelSize(CardLayout::Landscape, true), QSize(1440, 810));
    EXPECT_EQ(cardBytesNeeded({ 2160, 2880 }), 2160LL * 8 * 2880 + 33'554'432);
    struct Case {
        QSize image;
        QSize preview;
    };
    for (const Case& c : std::vector<Case> { { { 2160, 2880 }, { 1080, 1440 } }, { { 2880, 1620 }, { 1080, 608 } },
             { { 1080, 1440 }, { 1080, 1440 } }, { { 1440, 810 }, { 1080, 608 } }, { { 1081, 100 }, { 1080, 100 } } }) {
        EXPECT_EQ(cardPreviewSize(c.image), c.preview) << c.image.width();
    }
}

class ProfileCardSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakePlatform::budget = std::int64_t(1) << 40;
        FakePlatform::shared = 0;
        FakePlatform::saved = 0;
        FakePlatform::refused = 0;
    }

    ProfileCardSession::Request request(std::optional<std::string> input = "card-1", bool active = true)
    {
        ProfileCardSession::Request r;
        r.active = active;
        r.owner = owner;
        r.input = std::move(input);
        r.layout = layout;
        r.accountCheck = [this] { return accountOk.load(); };
        r.draw = [this](const ProfileCardContext& context) {
            ++draws;
            if (failWith) {
                throw CardDataException(*failWith);
            }
            QImage image(context.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::darkCyan);
            return image;
        };
        return r;
    }

    [[nodiscard]] core::Scope::FailureHandler reported()
    {
        return [this](std::exception_ptr) { ++unexpected; };
    }

    bool settled()
    {
        return pumpUntil([this] { return !session.work()->busy(); }, 20s);
    }

    core::QtMainDispatcher main_;
    core::ScopedMainDispatcher installed_ { main_ };
    std::string owner = "false:4242";
    CardLayout layout = CardLayout::Portrait;
    std::atomic<bool> accountOk { true };
    std::atomic<int> draws { 0 };
    std::optional<std::string> failWith;
    std::atomic<int> unexpected { 0 };
    /// The player graph's scope: joined once the session has gone, before what its draws read.
    testing_support::JoinedScope graph;
    ProfileCardSession session { makePlatform(), "DJMAX 分享卡片", CardFonts::sansSerif(), graph.scope(), reported() };

    static ProfileCardSession::MakePlatform makePlatform()
    {
        return [](::ui::B100PlatformOptions options) { return std::make_unique<FakePlatform>(std::move(options)); };
    }
};

/// A drawing the test holds on its worker: it waits, without noticing a cancellation (as a drawing
/// in the middle of its strokes), until the test lets it go or half a minute has passed.
struct HeldDrawing {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    bool letGo = false;
    bool returned = false;

    void enter()
    {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        letGo = changed.wait_for(lock, 30s, [this] { return released; });
        returned = true;
    }
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    bool waitEntered()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 20s, [this] { return entered; });
    }
};

TEST_F(ProfileCardSessionTest, RendersAtTwiceTheDesignSizeWithAScaledPreview)
{
    session.update(request());
    EXPECT_TRUE(session.work()->busy());
    EXPECT_EQ(sizeLine(session), QStringLiteral("正在准备图片"));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(session.png().has_value());
    EXPECT_EQ(session.pixelSize(), QSize(2160, 2880));
    EXPECT_EQ(session.preview().size(), QSize(1080, 1440));
    EXPECT_TRUE(session.work()->errorText().isEmpty());
    EXPECT_TRUE(session.canExport(*session.png()));

    session.useSmaller();
    ASSERT_TRUE(settled());
    EXPECT_EQ(session.pixelSize(), QSize(1080, 1440));
    EXPECT_EQ(FakePlatform::lastHeld.load(), std::int64_t(1080) * 1440 * 4) << "the preview on screen counts as held";
}

TEST_F(ProfileCardSessionTest, QuickChangesRenderOnlyTheLast)
{
    session.update(request("a"));
    session.update(request("b"));
    session.update(request("c"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(draws.load(), 1);
    // The same key again renders nothing, even after a retry.
    session.update(request("c"));
    EXPECT_FALSE(session.work()->busy());
    session.raiseRetry();
    EXPECT_FALSE(session.work()->busy());
    EXPECT_EQ(draws.load(), 1);
}

TEST_F(ProfileCardSessionTest, BudgetIsCheckedToTheByte)
{
    FakePlatform::budget = cardBytesNeeded({ 2160, 2880 });
    session.update(request("fits"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(session.hasPng());

    const std::int64_t held = std::int64_t(1080) * 1440 * 4;
    FakePlatform::budget = cardBytesNeeded({ 2160, 2880 }) + held - 1;
    session.update(request("one byte short"));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(session.hasPng());
    EXPECT_EQ(session.work()->errorText(), QStringLiteral("可用内存不足，请使用较小图片重试"));
    EXPECT_TRUE(session.preview().isNull());
}

TEST_F(ProfileCardSessionTest, FailuresShowTheirTexts)
{
    failWith = "请先获取成绩";
    session.update(request());
    ASSERT_TRUE(settled());
    EXPECT_EQ(session.work()->errorText(), QStringLiteral("请先获取成绩"));
    failWith.reset();
    session.raiseRetry();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(session.work()->errorText().isEmpty());
    EXPECT_TRUE(session.hasPng());
}

TEST_F(ProfileCardSessionTest, AnUnknownFailureShowsTheGeneralTextAndOnlyANonExceptionIsReported)
{
    const std::vector<std::pair<std::function<void()>, int>> cases {
        { [] { throw std::runtime_error("broken"); }, 0 },
        { [] { throw 42; }, 1 },
    };
    for (const auto& [failure, reports] : cases) {
        unexpected = 0;
        ProfileCardSession::Request failing = request("failing " + std::to_string(reports));
        failing.draw = [failure](const ProfileCardContext&) -> QImage {
            failure();
            return {};
        };
        session.update(std::move(failing));
        ASSERT_TRUE(settled());
        EXPECT_EQ(session.work()->errorText(), QStringLiteral("生成失败，请稍后重试"));
        EXPECT_FALSE(session.hasPng());
        EXPECT_EQ(unexpected.load(), reports);
    }
}

TEST_F(ProfileCardSessionTest, ARenderOvertakenByAChangeIsDropped)
{
    auto held = std::make_shared<HeldDrawing>();
    ProfileCardSession::Request first = request("a");
    first.draw = [held](const ProfileCardContext& context) {
        held->enter();
        QImage image(context.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    };
    session.update(std::move(first));
    ASSERT_TRUE(held->waitEntered());
    session.update(request("b"));
    held->release();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(session.hasPng());
    EXPECT_EQ(session.preview().pixelColor(0, 0), QColor(Qt::darkCyan)) << "the picture of what the card shows now";
    EXPECT_TRUE(session.canExport(*session.png()));
    EXPECT_EQ(draws.load(), 1);
}

TEST_F(ProfileCardSessionTest, AccountChangedDuringTheRenderDropsIt)
{
    session.update(request());
    accountOk = false;
    ASSERT_TRUE(settled());
    EXPECT_FALSE(session.hasPng());
    EXPECT_EQ(session.work()->errorText(), QStringLiteral("账号已变化，请重新打开分享卡片"));
}

TEST_F(ProfileCardSessionTest, StalePngsAreNeverExported)
{
    session.update(request());
    ASSERT_TRUE(settled());
    const QByteArray png = *session.png();
    const QByteArray sameContent(png.constData(), png.size());
    EXPECT_TRUE(session.canExport(png));
    EXPECT_FALSE(session.canExport(sameContent)) << "equal bytes are not the card on screen";
    session.share();
    EXPECT_EQ(FakePlatform::shared.load(), 1);
    session.actions().shareBytes(sameContent);
    EXPECT_EQ(FakePlatform::refused.load(), 1);

    accountOk = false;
    EXPECT_FALSE(session.canExport(png));
    accountOk = true;
    session.update(request("changed"));
    EXPECT_FALSE(session.canExport(png)) << "busy with another key";
    ASSERT_TRUE(settled());
    EXPECT_FALSE(session.canExport(png)) << "rendered for an older key";
    EXPECT_TRUE(session.canExport(*session.png()));
}

TEST_F(ProfileCardSessionTest, InactiveDropsThePngAtOnceAndThePreviewLater)
{
    session.update(request());
    ASSERT_TRUE(settled());
    session.update(request("card-1", false));
    EXPECT_FALSE(session.hasPng());
    EXPECT_FALSE(session.preview().isNull());
    EXPECT_TRUE(pumpUntil([this] { return session.preview().isNull(); }, 3s));

    session.update(request("card-1", true));
    ASSERT_TRUE(settled());
    session.update(request("card-1", false));
    session.update(request("card-1", true));
    EXPECT_FALSE(session.preview().isNull()) << "coming back within the linger keeps the old preview";
    ASSERT_TRUE(settled());
    EXPECT_TRUE(session.hasPng());
}

TEST_F(ProfileCardSessionTest, AnotherOwnerStartsAfresh)
{
    session.update(request());
    session.useSmaller();
    ASSERT_TRUE(settled());
    owner = "true:-1";
    session.update(request());
    EXPECT_FALSE(session.smaller());
    ASSERT_TRUE(settled());
    EXPECT_EQ(session.pixelSize(), QSize(2160, 2880));
}

// A sign-in or sign-out takes the card's session away while a full-size card draws: the window goes
// on at once, the drawing ends on its worker over what it holds, and the graph's scope waits for it.
TEST_F(ProfileCardSessionTest, GoingAwayLeavesTheRenderToItsWorker)
{
    auto held = std::make_shared<HeldDrawing>();
    auto going = std::make_unique<ProfileCardSession>(
        makePlatform(), "DJMAX 分享卡片", CardFonts::sansSerif(), graph.scope(), reported());
    ProfileCardSession::Request drawing = request();
    drawing.draw = [held](const ProfileCardContext& context) {
        held->enter();
        QImage image(context.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkCyan);
        return image;
    };
    going->update(std::move(drawing));
    ASSERT_TRUE(held->waitEntered());

    going.reset();
    held->release();
    graph.join();
    std::lock_guard lock(held->mutex);
    EXPECT_TRUE(held->letGo) << "the session waited for the drawing as it went";
    EXPECT_TRUE(held->returned) << "the graph's scope ends only after the drawing";
}

TEST_F(ProfileCardSessionTest, NoInputMeansNoRender)
{
    session.update(request(std::nullopt));
    EXPECT_FALSE(session.work()->busy());
    EXPECT_FALSE(session.hasPng());
    EXPECT_EQ(draws.load(), 0);
}

} // namespace
