// The share cards: drawing and encoding the DJMAX player card and the osu! profile card (with every
// picture) in portrait at twice their design size, how long the player card's preview takes to follow
// a style change through the export session (its settle wait plus one render), and how long the osu!
// card takes to build its render key and options after a control change.
#include "core/SystemMemory.h"
#include "core/async/OffMain.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/share/DjmaxCardRenderer.h"
#include "osu/online/OfficialImages.h"
#include "osu/ui/presentation/BlurredArtwork.h"
#include "osu/ui/profilecard/OsuCardArt.h"
#include "osu/ui/profilecard/OsuCardModel.h"
#include "osu/ui/profilecard/OsuCardRenderer.h"
#include "ui/cards/CardFonts.h"
#include "ui/cards/CardTextMeasurer.h"
#include "ui/cards/ProfileCardContext.h"
#include "ui/cards/ProfileCardRender.h"
#include "ui/cards/ProfileCardSession.h"
#include "ui/export/B100Actions.h"
#include "ui/export/B100Platform.h"
#include "ui/room/ScreenWork.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <exception>

namespace {

using namespace djmax::ui;

// Fixed sample data, so the cards drawn from it differ only in theme. draw() builds it again for
// each card, which puts that small cost inside the timed work, while art() reads just its modes.
DjmaxCardInput input()
{
    DjmaxCardInput card;
    card.user = 4242;
    card.name = "舞台灯光 Stage";
    card.queriedAt = 1748736000000;
    card.main = 4;
    // The button count is added to the value so that the four modes differ: 4 gives 8127.45 and 8
    // gives 8131.45.
    for (const int mode : { 4, 5, 6, 8 }) {
        card.modes.push_back({ mode, 8123.45 + mode, "PRO DJ II", false, 0xFF5EA2FF });
    }
    card.record
        = DjmaxCardRecord { 101, "Urban Night", "RESPECT", "", "SC", 12, 99.87, 312.45, false, true, 0xFFCC9EFF };
    // Nine axes in steps of 12, from 30 for the first to 126 for the last.
    for (int i = 0; i < 9; ++i) {
        card.radar.push_back({ "轴" + std::to_string(i), 30.0 + 12 * i, 0xFFFF70D6, 0xFFB81F92 });
    }
    return card;
}

/// Encodes with Qt and budgets with the app's formula over this machine's memory; loads nothing.
class BenchPlatform final : public ::ui::B100Platform {
public:
    // The options are ignored; the parameter is there so that the session's factory can pass on
    // the ones it receives.
    explicit BenchPlatform(::ui::B100PlatformOptions) { }
    ::ui::B100Actions& actions() override { return actions_; }
    // Null images, so no picture loading enters the timings; the osu! benchmark hands its pictures
    // to the renderer itself.
    QImage cover(const std::string&, int) override { return {}; }
    QImage image(const std::string&, int) override { return {}; }
    // Encodes into memory, so disk speed plays no part. The buffer writes straight into `bytes`,
    // which therefore has to be declared before it and outlive it.
    QByteArray png(const QImage& image) override
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(image);
        return bytes;
    }
    // Asks for the usable memory on each call, so the budget reported after a loop can differ from
    // one computed while the cards were rendering.
    std::int64_t memoryBudget(std::int64_t held) const override
    {
        return ::ui::b100MemoryBudget(core::SystemMemory().usableBytes(), held);
    }

private:
    // Its actions run nothing, so nothing reaches it.
    core::Scope scope_ { core::Scope::failuresHandledByTasks() };
    ::ui::B100Actions actions_ { scope_, core::Scope::failuresHandledByTasks() };
};

// Loaded on the first call and kept for the process, so the first card drawn pays for it and later
// ones do not. Initialisation of a function's statics is thread-safe, so draw() may call this from
// a render thread; the cache is touched only during that initialisation.
const DjmaxCardArt& art()
{
    static CardArtCache cache;
    static const DjmaxCardArt shared = djmaxCardArt(
        input().modes, cache, djmax::DirectoryResourceRoot(djmax::DirectoryResourceRoot::defaultDirectory()));
    return shared;
}

// The drawing step shared by both player card benchmarks. The layout is fixed to portrait, so a
// caller that picks the size itself has to ask for the portrait one.
QImage draw(const cards::ProfileCardContext& context, cards::CardTheme theme)
{
    const DjmaxCardScenery scenery { theme, cards::CardLayout::Portrait, input(), { true, true, true, true }, art(), {},
        {} };
    return renderDjmaxCard(context.measurer(), context.size(), scenery);
}

// Platform, measurer and size are made before the loop, leaving the render call as the timed part.
// With just three iterations, the loading done by the first art() call weighs visibly on the mean
// when this benchmark runs first.
void renderPortraitAtTwice(benchmark::State& state)
{
    BenchPlatform platform({});
    const cards::CardTextMeasurer measurer(cards::CardFonts::sansSerif());
    const QSize size = cards::cardPixelSize(cards::CardLayout::Portrait, false);
    for (auto _ : state) {
        const cards::ProfileCardResult result = cards::renderProfileCard(size, 0, measurer, platform,
            [](const cards::ProfileCardContext& context) { return draw(context, cards::CardTheme::Silver); });
        benchmark::DoNotOptimize(result.png.size());
    }
    // Linux gives ru_maxrss in KiB, hence the division by 1024, while the two byte counts below
    // are divided by 1048576. It is the peak since the process started, so it includes whatever
    // earlier benchmarks reached; filter to this one for a figure of its own.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRssMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["budgetMiB"] = static_cast<double>(platform.memoryBudget(0)) / 1048576;
    state.counters["neededMiB"] = static_cast<double>(cards::cardBytesNeeded(size)) / 1048576;
}
BENCHMARK(renderPortraitAtTwice)->Unit(benchmark::kMillisecond)->Iterations(3);

// One iteration runs from handing over a request to the session no longer being busy. Wall time is
// reported so that waiting and work on other threads count in full.
void previewFollowsAStyleChange(benchmark::State& state)
{
    core::QtMainDispatcher main;
    const core::ScopedMainDispatcher installed(main);
    // A failed render ends the process here, and likewise in the session's own handler below, so
    // that it cannot pass for a fast one.
    core::Scope renders([](std::exception_ptr) { std::abort(); });
    auto session = std::make_unique<cards::ProfileCardSession>(
        [](::ui::B100PlatformOptions options) { return std::make_unique<BenchPlatform>(std::move(options)); }, "bench",
        cards::CardFonts::sansSerif(), renders, [](std::exception_ptr) { std::abort(); });
    int theme = 0;
    for (auto _ : state) {
        // Stepped before use, so the three iterations ask for themes 1, 2 and 3 and no request
        // repeats the one before it. The request's input text changes along with the theme.
        theme = (theme + 1) % 4;
        const auto chosen = static_cast<cards::CardTheme>(theme);
        cards::ProfileCardSession::Request request;
        request.active = true;
        request.owner = "bench";
        request.input = std::to_string(theme);
        request.accountCheck = [] { return true; };
        // The theme is captured by value, since the session takes the callback over and may run it
        // after this scope's variables have changed.
        request.draw = [chosen](const cards::ProfileCardContext& context) { return draw(context, chosen); };
        session->update(std::move(request));
        // Nothing else runs this thread's event loop, so queued events and timers are delivered
        // only by pumping it here. The 5 ms is an upper limit: the call returns at once when
        // nothing is pending. The measurement relies on the session being busy by the time
        // update() returns.
        while (session->work()->busy()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    // The session was given `renders`, so it goes first; then the scope is cancelled and joined
    // while the dispatcher is still installed.
    session.reset();
    core::runOffMain([&renders] { renders.cancelAndJoin(); });
}
BENCHMARK(previewFollowsAStyleChange)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A diagonal blend from the top left to the bottom right corner. The new image's pixels are
// uninitialised and the fill is blended over them, so both colours have to be opaque; a
// translucent one would let the garbage show through.
QImage gradient(QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    painter.fillRect(image.rect(), fill);
    return image;
}

osu::ui::OsuCardInput osuInput()
{
    osu::ui::OsuCardInput input;
    input.user = 7;
    input.name = "Demo Player";
    input.country = "CN";
    input.mode = 3;
    input.pp = 8123.45;
    input.rank = 1234;
    input.countryRank = 56;
    input.accuracy = 97.61;
    input.plays = 4321;
    input.rankPercent = 0.0012;
    input.queriedAt = 1748736000000;
    // Has to be set: renderOsuPortraitAtTwice reads the score's mods without checking for one.
    input.score = osu::ui::OsuCardScore { 2, "Freedom Dive", "xi", "Nakagawa-Kanon", "FOUR DIMENSIONS", 7.12, 612.34,
        98.76, 2399, "XH", { "HD", "DT", "FL", "NF", "HR" }, 3 };
    return input;
}

// The osu! card with every picture: an avatar at its 480 px, a background and a score cover of the
// official covers' 1920 × 500, each with its blurred copy; the art drawn for every render, as the card does.
void renderOsuPortraitAtTwice(benchmark::State& state)
{
    using namespace osu::ui;
    BenchPlatform platform({});
    const cards::CardTextMeasurer measurer(cards::CardFonts::sansSerif());
    const QSize size = cards::cardPixelSize(cards::CardLayout::Portrait, false);
    const djmax::DirectoryResourceRoot resources(djmax::DirectoryResourceRoot::defaultDirectory());
    // Holds `resources` by reference, so it must not outlive it. osuCardArt gets it inside the
    // loop, which makes any file it reads part of the timed work.
    const ReadShipped readShipped = [&resources](std::string_view path) {
        const core::Bytes bytes = resources.read(path);
        return std::string(bytes.begin(), bytes.end());
    };
    // The source pictures are painted once, outside the timing; their blurred copies are made in
    // the callback, so both blurs count in every render.
    const QImage avatar = gradient({ 480, 480 }, QColor(0xF0, 0xB0, 0x40), QColor(0x40, 0x40, 0xE0));
    const QImage background = gradient({ 1920, 500 }, QColor(0x30, 0x60, 0xC0), QColor(0xE0, 0x70, 0x40));
    const QImage cover = gradient({ 1920, 500 }, QColor(0x20, 0x90, 0x70), QColor(0x90, 0x30, 0xA0));
    const OsuCardInput input = osuInput();
    for (auto _ : state) {
        const cards::ProfileCardResult result
            = cards::renderProfileCard(size, 0, measurer, platform, [&](const cards::ProfileCardContext& context) {
                  const OsuCardArt art = osuCardArt(input.score->mods, readShipped);
                  const OsuCardPictures pictures { avatar, background, blurredArtwork(background), cover,
                      blurredArtwork(cover) };
                  return renderOsuCard(input, {}, cards::CardTheme::Tech, cards::CardLayout::Portrait, context.size(),
                      art, pictures, context.measurer());
              });
        benchmark::DoNotOptimize(result.png.size());
    }
    // The peak covers the whole process, so after the player card benchmarks it cannot read lower
    // than the peak they reached.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRssMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["budgetMiB"] = static_cast<double>(platform.memoryBudget(0)) / 1048576;
    state.counters["neededMiB"] = static_cast<double>(cards::cardBytesNeeded(size)) / 1048576;
}
BENCHMARK(renderOsuPortraitAtTwice)->Unit(benchmark::kMillisecond)->Iterations(3);

// A theme chip on a card of 100 best scores: the card derived again, its render key with it.
void osuKeyAfterAControlChange(benchmark::State& state)
{
    using namespace osu::ui;
    const osu::online::OfficialImages hosts(
        osu::OsuSite("https://osu.ppy.sh"), { "https://assets.ppy.sh", "https://a.ppy.sh" });
    OsuCardFetch fetch;
    fetch.key = "cloud:true:rev-1:7:mania";
    fetch.player.id = 7;
    fetch.player.name = "Demo Player";
    fetch.player.avatar = "https://a.ppy.sh/7";
    fetch.player.pp = 8123.45;
    // The scores are already in falling order, from 600 pp down to 501. The covers repeat after
    // 40, so scores 0, 40 and 80 share one and the hundred scores name 40 distinct covers.
    for (int i = 0; i < 100; ++i) {
        osu::online::OsuScore score;
        score.map.title = "Title " + std::to_string(i);
        score.map.creator = "tarn";
        score.map.version = "Insane";
        score.map.cover = "https://assets.ppy.sh/beatmaps/" + std::to_string(900 + i % 40) + "/covers/cover@2x.jpg";
        score.pp = 600.0 - i;
        score.mods = "HD DT";
        score.mode = 3;
        fetch.scores.push_back(std::move(score));
    }
    // Built once, since a control change leaves the scores alone; the loop times only the
    // derivation from them. The facts point to `fetch`, which has to stay alive and in place until
    // the loop ends.
    const OsuCardLists lists = osuCardLists(fetch.scores, hosts);
    OsuCardFacts facts { &fetch, fetch.key, 3, std::nullopt, std::nullopt, 0, false, false, true, false };
    OsuCardSettings settings;
    settings.scoreIndex = 17;
    int theme = 0;
    for (auto _ : state) {
        // Runs 1, 2, 3, 0 and round again, so each derivation sees a different theme from the
        // last. CARD_THEMES needs at least four entries for this.
        theme = (theme + 1) % 4;
        settings.theme = cards::CARD_THEMES[static_cast<std::size_t>(theme)];
        const OsuCardDerived card = deriveOsuCard(settings, facts, lists, hosts);
        // Dereferenced unchecked, so these facts and settings have to yield a render key.
        benchmark::DoNotOptimize(card.renderKey->size());
    }
}
BENCHMARK(osuKeyAfterAControlChange)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin when constructed.
    // Offscreen lets the benchmarks run without a display; a value already set in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Fonts need the application object.
    QGuiApplication application(argc, argv);
    // Runs after Qt has taken its own options out of argc and argv, and removes the benchmark
    // library's in turn.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
