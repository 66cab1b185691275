/*
 * Drives the board export from opened page to published PNG, with real threads and a loopback
 * HTTPS server but with time limits on a test clock. The fixture wires an exporter to the image
 * loader, a memory budget and folders it controls, and to save and re-query operations that can be
 * made to fail or wait. Opening the page starts a run; tests then pump the Main dispatcher until
 * the session is no longer busy and inspect its document, error or note. Tests that hold a run
 * open wait for a known number of clock waiters before they move time or cancel.
 */
#include "djmax/ui/b100/B100Export.h"

#include "B100Fixtures.h"
#include "core/Failure.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/b100/B100ExportSession.h"
#include "support/JoinedScope.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestClock.h"
#include "support/qt/PumpUntil.h"
#include "ui/export/B100Actions.h"
#include "ui/export/desktop/DesktopB100Platform.h"
#include "ui/images/ImageLoader.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace djmax::ui {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::sampleInput;
using testing_support::LoopbackServer;
using testing_support::pumpUntil;
using testing_support::Reply;
using testing_support::TempDir;
using testing_support::TestClock;
using testing_support::Transport;

constexpr std::uint64_t kGiB = 1024ULL * 1024 * 1024;

std::string pngBody(QColor colour)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A missing folder counts as empty, since a run that stops early may never have created it.
std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

/// An export of a small board whose jackets come from a loopback HTTPS server through the app's image
/// loader, on a test clock.
class B100ExportTest : public ::testing::Test {
protected:
    B100ExportTest()
    {
        // The titles of the sample board's two halves: 1 to 12 and 1000 to 1002. The hue, title ×
        // 25, gives each of the first twelve its own colour and ends at 300, within the range
        // fromHsv accepts.
        for (std::int32_t title = 1; title <= 12; ++title) {
            setJacket(title,
                testing_support::reply(
                    200, pngBody(QColor::fromHsv(title * 25, 200, 200)), { { "Content-Type", "image/png" } }));
        }
        for (std::int32_t title = 1000; title < 1003; ++title) {
            setJacket(title, testing_support::reply(200, pngBody(Qt::gray), { { "Content-Type", "image/png" } }));
        }
    }

    // Setting a title again replaces its reply, so a test can swap in a slow or failing jacket,
    // but it has to do so before the run that should meet it starts.
    void setJacket(std::int32_t title, Reply reply)
    {
        server_.reply("GET", "/j/" + std::to_string(title) + ".png", std::move(reply));
    }

    [[nodiscard]] B100Input input() const
    {
        B100Input input = sampleInput(12, 3);
        for (auto* half : { &input.basic, &input.fresh }) {
            for (B100Entry& entry : *half) {
                // The sample's own jacket addresses are replaced, so the loads of a run go to the
                // loopback server.
                entry.jacket = server_.url("/j/" + std::to_string(entry.record.title) + ".png");
            }
        }
        return input;
    }

    // Builds an exporter whose callbacks point back into the fixture. It must therefore be
    // destroyed before the fixture, which holds because each test keeps it in a local variable.
    std::unique_ptr<B100Export> makeExport()
    {
        auto loader = std::make_shared<images::ImageLoader>([] {
            images::ImageLoaderConfig config;
            config.makeClient = [] {
                return testing_support::loopbackClient(
                    [](core::HttpClientConfig& client) { client.timeouts(120'000, 10'000, 120'000); });
            };
            return config;
        }());
        ::ui::DesktopExportServices services;
        // The lambda shares ownership of the loader, which thus lives as long as any copy of these
        // services.
        services.loadImage = [loader](const std::string& url, QSize size) { return loader->load(url, size); };
        // Read at each call, so a test can change the budget while the exporter exists.
        services.memoryBytes = [this] { return memory_.load(); };
        services.folders = { dir_ / "Pictures", dir_ / "shared", dir_ / "tmp" };
        services.reveal = [](const fs::path&) { return true; };
        B100Export::Environment environment;
        environment.makePlatform = [services](::ui::B100PlatformOptions options) {
            return ::ui::rememberB100Platform(services, std::move(options));
        };
        environment.resources = resources_;
        environment.directory = directory();
        environment.footerAddress = "scorvane.net";
        B100Export::Operations operations;
        operations.saveCompact = [this](bool compact) {
            // Thrown before the value is noted, so savedCompact_ shows only saves that succeeded.
            if (saveFails_) {
                throw core::Failure("disk full");
            }
            savedCompact_ = compact;
        };
        operations.requeryInput = [this](const B100Input& old) {
            // Counted before the gate, so a test can see that a held re-query has begun.
            ++requeries_;
            {
                std::unique_lock lock(gateMutex_);
                // Blocks its thread until the gate opens. Since the test opens it from its own
                // thread, the re-query cannot run there.
                gate_.wait(lock, [this] { return requeryOpen_; });
            }
            if (requeryFails_) {
                requeryFails_();
            }
            // Without a prepared board the old input comes back, which stands for a re-query that
            // found nothing new.
            return requeried_ ? *requeried_ : old;
        };
        auto made = std::make_unique<B100Export>(
            std::move(environment), std::move(operations), runs_.scope(), [this](std::exception_ptr) { ++reported_; });
        // The exporter replaces its session when the player or board changes, so each new one has
        // to be watched as well.
        QObject::connect(
            made.get(), &B100Export::sessionChanged, made.get(), [this, raw = made.get()] { watch(raw->session()); });
        // The first session exists before the connection above is made and would otherwise be
        // missed.
        watch(made->session());
        return made;
    }

    void watch(B100ExportSession* session)
    {
        // The session is also the context object, so Qt drops the connection when the session is
        // destroyed.
        QObject::connect(session, &B100ExportSession::changed, session, [this, session] {
            // The signal also comes when the status is the same as before; only real changes are
            // kept, which makes the list comparable.
            if (statuses_.empty() || statuses_.back() != session->status()) {
                statuses_.push_back(session->status());
            }
        });
    }

    /// Opens the page for the sample board's player.
    void open(B100Export& exporter, const B100Input& board)
    {
        exporter.setInitialDark(false);
        exporter.setPlayerKey("4242");
        exporter.setInputJson(b100InputJson(board));
        // Activated last: on an active page a new player or input takes effect at once, so setting
        // them afterwards could start runs on half the settings.
        exporter.setActive(true);
    }

    /// Re-queries wait until the test lets them end.
    void holdRequeries()
    {
        const std::lock_guard lock(gateMutex_);
        requeryOpen_ = false;
    }
    void releaseRequeries()
    {
        {
            // The inner block frees the mutex before the notification, so a woken re-query can
            // take it straight away.
            const std::lock_guard lock(gateMutex_);
            requeryOpen_ = true;
        }
        gate_.notify_all();
    }

    ~B100ExportTest() override
    {
        // Must come before the join: a test that stops early on a failed assertion may leave a
        // re-query at the closed gate, and the join would wait for it forever.
        releaseRequeries();
        // The runs end before the clock and the server they use go, joined off Main as the graph's are.
        runs_.join();
    }

    // Pumps Main, where sessions are updated, for up to 30 seconds of real time; the test clock
    // does not move here. False means the session was still busy.
    static bool settled(const B100Export& exporter)
    {
        return pumpUntil([&exporter] { return !exporter.session()->busy(); }, 30s);
    }

    [[nodiscard]] fs::path directory() const { return dir_ / "b100-share"; }

    /// Waits until `count` limits wait on the test clock.
    bool limitsWaiting(std::size_t count)
    {
        return pumpUntil([this, count] { return clock_.waiters() >= count; }, 20s);
    }

    // Members are destroyed in reverse order, so the order here matters: runs_ goes before the
    // server, the dispatcher and the clock. The gate, flags and counters stand after runs_ and
    // would go before it, although running work still uses them, which is why the destructor's
    // body joins the runs first.
    TempDir dir_;
    TestClock clock_;
    core::QtMainDispatcher main_;
    core::ScopedMainDispatcher installed_ { main_ };
    LoopbackServer server_ { Transport::Https };
    /// The player graph's scope on the test clock, whose children run the export's work; joined
    /// before the clock, the server and the folders go.
    testing_support::JoinedScope runs_ { clock_ };
    std::shared_ptr<const DirectoryResourceRoot> resources_
        = std::make_shared<const DirectoryResourceRoot>(DirectoryResourceRoot::defaultDirectory());
    std::atomic<std::uint64_t> memory_ = 64 * kGiB;
    std::vector<std::string> statuses_;
    std::atomic<bool> saveFails_ = false;
    // Empty until a save succeeds.
    std::optional<bool> savedCompact_;
    std::atomic<int> requeries_ = 0;
    // When set, it is called by the re-query after the gate and is expected to throw.
    std::function<void()> requeryFails_;
    // When set, the board a re-query brings back in place of the old one.
    std::optional<B100Input> requeried_;
    std::mutex gateMutex_;
    std::condition_variable gate_;
    bool requeryOpen_ = true;
    std::atomic<int> reported_ = 0;
};

TEST_F(B100ExportTest, AHealthyRunLoadsEachJacketOnceReportsProgressAndPublishes)
{
    auto exporter = makeExport();
    B100Input board = input();
    board.basic.push_back(board.basic.front()); // another chart of the same song
    board.basic.back().record.pattern = "HD";
    open(*exporter, board);
    ASSERT_TRUE(settled(*exporter));

    const B100ExportSession& session = *exporter->session();
    ASSERT_TRUE(session.document().has_value()) << session.errorText().toStdString();
    EXPECT_EQ(session.error(), std::nullopt);
    EXPECT_EQ(session.document()->width, 1440);
    EXPECT_EQ(filesIn(directory()), std::vector<fs::path> { fs::path(session.document()->file) });
    // The board has 16 entries but 15 titles: 12 + 3, and the added chart shares the jacket of the
    // first entry.
    EXPECT_EQ(server_.requests().size(), 15U) << "one request per song";
    // Guards the iterator arithmetic below, which takes the first three statuses and needs a
    // further one for the end.
    ASSERT_GE(statuses_.size(), 4U);
    // Only the opening and the last status are pinned; the percentages between them are left open.
    const std::vector<std::string> opening(statuses_.begin(), statuses_.begin() + 3);
    EXPECT_EQ(opening, (std::vector<std::string> { "", "正在准备头像与曲绘", "正在分块生成高清图片" }));
    EXPECT_EQ(statuses_.back(), "正在生成高清图片 100%");
    EXPECT_TRUE(exporter->isCurrentFile(session.document()->file));
    EXPECT_FALSE(exporter->isCurrentFile(session.document()->file + ".other"));

    // Saving the shown image works; another path is refused.
    exporter->actions().saveFile(QString::fromStdString(session.document()->file));
    ASSERT_TRUE(pumpUntil([&] { return !exporter->actions().work()->busy(); }));
    EXPECT_EQ(filesIn(dir_ / "Pictures").size(), 1U);
    exporter->actions().saveFile(QStringLiteral("/tmp/elsewhere.png"));
    EXPECT_EQ(exporter->actions().message(), "账号或图片已变化，请重新生成");
}

TEST_F(B100ExportTest, FailedAndSlowJacketsAreLeftOutAndTheRunGoesOn)
{
    // One jacket fails at once and one takes longer than its limit allows; both have to be in
    // place before the page opens.
    setJacket(3, testing_support::reply(500));
    setJacket(4, testing_support::reply(200, pngBody(Qt::red)).afterDelay(60s));
    auto exporter = makeExport();
    open(*exporter, input());
    // Every jacket asked for, and only the run's limit and the slow jacket's still waiting.
    ASSERT_TRUE(server_.waitForRequests(15, 20s));
    ASSERT_TRUE(pumpUntil([this] { return clock_.waiters() == 2; }, 20s));
    // Time moves only once the other loads are done, or they would run out of time too. 8000 is
    // enough to end the slow jacket but well short of the run's own limit of 90 seconds.
    clock_.advanceBy(8000);
    ASSERT_TRUE(settled(*exporter));
    EXPECT_TRUE(exporter->session()->document().has_value()) << exporter->session()->errorText().toStdString();
    EXPECT_EQ(exporter->session()->error(), std::nullopt);
}

TEST_F(B100ExportTest, ARunOverNinetySecondsFailsAndKeepsTheShownImage)
{
    auto exporter = makeExport();
    open(*exporter, input());
    ASSERT_TRUE(settled(*exporter));
    const B100Document first = *exporter->session()->document();

    // Another size asks for other jackets, which now never come.
    for (std::int32_t title = 1; title <= 12; ++title) {
        setJacket(title, testing_support::reply(200, pngBody(Qt::blue)).afterDelay(300s));
    }
    for (std::int32_t title = 1000; title < 1003; ++title) {
        setJacket(title, testing_support::reply(200, pngBody(Qt::blue)).afterDelay(300s));
    }
    exporter->session()->redrawAt(B100Quality::Small);
    // The run's own limit and its four jacket loads.
    ASSERT_TRUE(limitsWaiting(5));
    // This one step also passes the limit of each waiting jacket. Late jackets alone are left out
    // quietly, so the error below has to come from the run's limit.
    clock_.advanceBy(90'000);
    ASSERT_TRUE(settled(*exporter)) << "status " << exporter->session()->status() << ", waiters " << clock_.waiters()
                                    << ", requests " << server_.requests().size();
    EXPECT_EQ(exporter->session()->error(), "生成超时，请检查网络后重试");
    EXPECT_EQ(exporter->session()->keptNote(), "已保留原成绩图。可重试生成最新成绩图，或重新查分绘制。");
    EXPECT_EQ(exporter->session()->document(), first);
    // The single file is the first image: the failed run neither removed it nor left a part of its
    // own.
    EXPECT_EQ(filesIn(directory()).size(), 1U);
}

TEST_F(B100ExportTest, ConditionsThatStopARunSayWhy)
{
    // Too little memory for the one width of the quality.
    memory_ = 512ULL * 1024 * 1024;
    auto exporter = makeExport();
    open(*exporter, input());
    ASSERT_TRUE(settled(*exporter));
    EXPECT_EQ(exporter->session()->error(), "当前可用内存预算不足，可稍后重试或选择较小图片");
    EXPECT_TRUE(filesIn(directory()).empty());

    // Text that is not an input.
    exporter->setInputJson("{\"user\":1}");
    ASSERT_TRUE(settled(*exporter));
    EXPECT_EQ(exporter->session()->error(), "此键位尚无可用成绩，请先获取成绩");

    // Another player than the input's.
    memory_ = 64 * kGiB;
    exporter->setInputJson(b100InputJson(input()));
    // The board belongs to player 4242, so under another key it must not be drawn, although input
    // and memory are now fine.
    exporter->setPlayerKey("demo");
    ASSERT_TRUE(settled(*exporter));
    EXPECT_EQ(exporter->session()->error(), "查分玩家已变化，请返回成绩页重新生成");
    EXPECT_FALSE(exporter->session()->hasDocument());
}

TEST_F(B100ExportTest, LeavingWhileARunWritesCancelsItQuietlyAndLeavesNoFile)
{
    // One jacket that does not arrive keeps the run open, so it is still under way when the page
    // goes.
    setJacket(5, testing_support::reply(200, pngBody(Qt::red)).afterDelay(300s));
    auto exporter = makeExport();
    open(*exporter, input());
    // The run's own limit and that of the delayed jacket.
    ASSERT_TRUE(limitsWaiting(2));
    exporter->setActive(false);
    ASSERT_TRUE(settled(*exporter));
    // Leaving is the user's choice and not a failure, so no error is shown.
    EXPECT_EQ(exporter->session()->error(), std::nullopt);
    EXPECT_FALSE(exporter->session()->hasDocument());
    // The session stops being busy before the cancelled work has ended, so the folder is checked
    // only after its last timer is gone.
    ASSERT_TRUE(pumpUntil([this] { return clock_.waiters() == 0; }, 20s)) << "the run has unwound";
    EXPECT_TRUE(filesIn(directory()).empty());
}

// A run is a child of the scope the export is given (the player graph's): closing it, as a sign-out
// or the app's end does, ends the run and waits for it, before the clock and the server go.
TEST_F(B100ExportTest, ClosingTheGraphEndsARunAndWaitsForIt)
{
    setJacket(5, testing_support::reply(200, pngBody(Qt::red)).afterDelay(300s));
    auto exporter = makeExport();
    open(*exporter, input());
    ASSERT_TRUE(limitsWaiting(2));

    runs_.join();
    // Checked without pumping, unlike after leaving the page: join returns only when the run has
    // let go of its timers. The fixture's destructor joins once more, which does no harm.
    EXPECT_EQ(clock_.waiters(), 0U) << "the run has unwound";
    ASSERT_TRUE(settled(*exporter));
    EXPECT_EQ(exporter->session()->error(), std::nullopt);
    EXPECT_TRUE(filesIn(directory()).empty());
}

TEST_F(B100ExportTest, ANewImageReplacesTheOldFileAndAnUnchangedRequeryDrawsNothing)
{
    auto exporter = makeExport();
    open(*exporter, input());
    ASSERT_TRUE(settled(*exporter));
    const B100Document first = *exporter->session()->document();

    // Another theme changes the picture, so it is drawn again under a new file name.
    exporter->session()->chooseDark(true);
    ASSERT_TRUE(settled(*exporter));
    ASSERT_TRUE(exporter->session()->hasDocument());
    const B100Document second = *exporter->session()->document();
    EXPECT_NE(second.file, first.file);
    // The old file may outlast the moment the new image is shown, so its removal is waited for.
    ASSERT_TRUE(pumpUntil([&] { return filesIn(directory()).size() == 1; }));
    EXPECT_EQ(filesIn(directory()), std::vector<fs::path> { fs::path(second.file) });

    exporter->session()->requery();
    ASSERT_TRUE(settled(*exporter));
    // The re-query did run; the unchanged document below is not the result of a skipped call.
    EXPECT_EQ(requeries_, 1);
    EXPECT_EQ(exporter->session()->document(), second) << "the same input draws nothing new";
    EXPECT_EQ(exporter->session()->keptNote(), std::nullopt);
}

TEST_F(B100ExportTest, AFailedRequeryKeepsTheImageAndSaysWhy)
{
    auto exporter = makeExport();
    open(*exporter, input());
    ASSERT_TRUE(settled(*exporter));
    const B100Document shown = *exporter->session()->document();

    // The refresh's own refusal, in its own words.
    requeryFails_ = [] { throw core::InvalidArgument("键数无效"); };
    exporter->session()->requery();
    ASSERT_TRUE(settled(*exporter));
    EXPECT_EQ(exporter->session()->keptNote(), "键数无效；已保留原成绩图");
    EXPECT_EQ(exporter->session()->document(), shown);
    // A refusal the app foresees is told to the user only and does not reach the error handler.
    EXPECT_EQ(reported_, 0);

    // What the app did not expect: the area's text, never the failure's, and the app's handler hears.
    requeryFails_ = [] { throw std::runtime_error("sqlite3_step: database is locked"); };
    exporter->session()->requery();
    ASSERT_TRUE(settled(*exporter));
    EXPECT_EQ(exporter->session()->keptNote(), "重新查分失败；已保留原成绩图");
    EXPECT_EQ(exporter->session()->document(), shown);
    EXPECT_EQ(reported_, 1);

    // From here the re-query succeeds but returns a board of another user, which must not replace
    // the shown image.
    requeryFails_ = nullptr;
    B100Input other = input();
    other.user = 1;
    requeried_ = other;
    exporter->session()->requery();
    ASSERT_TRUE(settled(*exporter));
    EXPECT_EQ(exporter->session()->keptNote(), "查分玩家已变化，请返回成绩页重新生成；已保留原成绩图");
    EXPECT_EQ(exporter->session()->document(), shown);
}

// A re-query that is still running when the page goes or the session is replaced belongs to nobody:
// no session stays busy on it, and what it brings back later changes nothing.
TEST_F(B100ExportTest, ACancelledRequeryLeavesNoSessionBusy)
{
    struct Case {
        const char* name;
        std::function<void(B100Export&)> cancel;
    };
    const std::vector<Case> cases {
        { "the page goes", [](B100Export& e) { e.setActive(false); } },
        { "another player", [](B100Export& e) { e.setPlayerKey("demo"); } },
        { "another board",
            [this](B100Export& e) {
                B100Input other = input();
                other.basic.pop_back();
                e.setInputJson(b100InputJson(other));
            } },
    };
    // Each round has its own exporter, while the gate, the counter and the failure belong to the
    // fixture and are put back by hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto exporter = makeExport();
        open(*exporter, input());
        ASSERT_TRUE(settled(*exporter));
        holdRequeries();
        // A failure would leave a note on the session it reaches, so a late result that still got
        // through would show up below.
        requeryFails_ = [] { throw core::InvalidArgument("键数无效"); };
        exporter->session()->requery();
        ASSERT_TRUE(exporter->session()->requerying());
        // Waits until the re-query is really at the gate; cancelled earlier, it might never start
        // and the case would prove nothing.
        ASSERT_TRUE(pumpUntil([this] { return requeries_ > 0; }));
        c.cancel(*exporter);
        // At once: nobody waits for the store to let go.
        EXPECT_FALSE(exporter->session()->requerying());
        releaseRequeries();
        ASSERT_TRUE(settled(*exporter));
        // The held re-query has been let go and has failed by design, but its words must not
        // appear on the current session.
        EXPECT_EQ(exporter->session()->keptNote(), std::nullopt);
        // The wait above looks for a count over zero, so a leftover count would let the next case
        // pass it too early.
        requeries_ = 0;
        requeryFails_ = nullptr;
    }
}

TEST_F(B100ExportTest, AStyleThatCannotBeStoredFallsBack)
{
    auto exporter = makeExport();
    open(*exporter, input());
    ASSERT_TRUE(settled(*exporter));

    saveFails_ = true;
    // The choice shows before it is stored; when the save fails, the session returns to the former
    // style and the actions carry the message.
    exporter->session()->chooseCompact(true);
    EXPECT_TRUE(exporter->session()->compact()) << "shown at once";
    ASSERT_TRUE(settled(*exporter));
    EXPECT_FALSE(exporter->session()->compact());
    EXPECT_EQ(exporter->actions().message(), "保存版式失败");

    saveFails_ = false;
    exporter->session()->chooseCompact(true);
    ASSERT_TRUE(settled(*exporter));
    EXPECT_EQ(savedCompact_, true);
    EXPECT_TRUE(exporter->session()->compact());
    ASSERT_TRUE(exporter->session()->hasDocument());
    // The compact style has its own width, 1341 against 1440, which proves that the image was
    // drawn again in that style.
    EXPECT_EQ(exporter->session()->document()->width, 1341);
    // The stored preference arriving afterwards agrees with the choice and must not undo it.
    exporter->setCompactPreference(true);
    EXPECT_TRUE(exporter->session()->compact());
}

} // namespace
} // namespace djmax::ui
