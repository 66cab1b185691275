// The renderer host's rules over a real page host on a recording page: where the view goes over a
// surface that is half scrolled away or gone, when the container shows, the sound's permit, and
// the "pause" and "redraw" the stage sends once per change of what it looks like.
#include "PreviewHarness.h"

#include "osu/preview/PreviewPageHost.h"
#include "osu/preview/PreviewRendering.h"

#include "fixtures/osu/FakeMusicPlayers.h"

#include "support/TempDir.h"

#include <algorithm>

namespace osu::preview {
namespace {

using testing::PreviewHarness;

class CommandPage final : public PreviewPage {
public:
    void evaluate(const std::string& script) override { scripts.push_back(script); }
    void unload() override { }

    /// The commands the page was sent ("window.qzPreview?.(…);0"), without the wrapper.
    [[nodiscard]] std::vector<std::string> commands() const
    {
        std::vector<std::string> found;
        const std::string head = "window.qzPreview?.(";
        for (const std::string& script : scripts) {
            if (script.starts_with(head)) {
                found.push_back(script.substr(head.size(), script.size() - head.size() - 3));
            }
        }
        return found;
    }

    std::vector<std::string> scripts;
};

PreviewViewport viewport(float left, float top, float right, float bottom, PreviewRect clipped)
{
    return PreviewViewport { PreviewRect { left, top, right, bottom }, clipped };
}

class PreviewRenderingTest : public PreviewHarness {
protected:
    PreviewRenderingTest()
    {
        state_.applyDocument(PreviewDocument { "set", "/tmp/set.osz" }, false, 9);
        host_ = std::make_unique<PreviewPageHost>(state_, page_,
            PreviewAudio::Environment { main_.clock, players_, (dir_ / "audio").string(), [](std::exception_ptr) {} });
        host_->pageFinished();
        rendering_.setHost(host_.get());
    }

    void load()
    {
        host_->message(R"({"type":"loaded","scene":)" + scene() + R"(,"duration":1000})");
        page_.scripts.clear();
    }

    [[nodiscard]] std::string scene() const { return std::to_string(state_.scene().value()); }
    [[nodiscard]] std::size_t sent(const std::string& action) const
    {
        const std::vector<std::string> commands = page_.commands();
        return static_cast<std::size_t>(std::count_if(commands.begin(), commands.end(),
            [&](const std::string& c) { return c.find(R"("action":")" + action + "\"") != std::string::npos; }));
    }

    testing_support::TempDir dir_;
    std::shared_ptr<testing_support::FakeMusicPlayers> players_
        = std::make_shared<testing_support::FakeMusicPlayers>(main_.clock);
    CommandPage page_;
    std::unique_ptr<PreviewPageHost> host_;
    PreviewRendering rendering_ { state_ };
};

TEST_F(PreviewRenderingTest, ASurfaceHalfScrolledOffShowsItsVisibleHalfAtFullSize)
{
    load();
    struct Case {
        const char* name;
        std::optional<PreviewViewport> viewport;
        bool placed;
        PreviewPlacement expected;
    };
    const std::vector<Case> cases {
        { "whole", viewport(16, 100, 656, 460, { 16, 100, 656, 460 }), true,
            { true, 16, 100, 640, 360, 0, 0, 640, 360 } },
        { "half above the list's top", viewport(16, -80, 656, 280, { 16, 100, 656, 280 }), true,
            { true, 16, 100, 640, 180, 0, -180, 640, 360 } },
        { "cut at the window's right", viewport(900, 10, 1540, 370, { 900, 10, 1280, 370 }), true,
            { true, 900, 10, 380, 360, 0, 0, 640, 360 } },
        { "scrolled out", viewport(16, -500, 656, -140, {}), false, {} },
        { "no surface", std::nullopt, false, {} },
    };
    rendering_.update(true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state_.setViewport(kView, c.viewport);
        rendering_.update(true, false);
        EXPECT_EQ(rendering_.placement(), c.expected);
        EXPECT_EQ(rendering_.shown(), c.placed);
    }
}

TEST_F(PreviewRenderingTest, CoveredHidesThePageAndSendsNoRedrawUntilUncovered)
{
    state_.setViewport(kView, viewport(0, 0, 640, 360, { 0, 0, 640, 360 }));
    rendering_.update(true, false);
    EXPECT_FALSE(rendering_.shown()) << "not drawn yet";
    load();
    rendering_.update(true, false);
    EXPECT_TRUE(rendering_.shown());
    EXPECT_EQ(sent("redraw"), 1u) << "loaded changed the key";

    rendering_.update(true, true);
    EXPECT_FALSE(rendering_.shown());
    state_.setViewport(kView, viewport(0, 0, 320, 180, { 0, 0, 320, 180 }));
    rendering_.update(true, true);
    EXPECT_EQ(sent("redraw"), 1u) << "nothing while covered, even when the stage changes size";
    EXPECT_EQ(sent("pause"), 0u) << "a covered page keeps running";

    rendering_.update(true, false);
    EXPECT_TRUE(rendering_.shown());
    EXPECT_EQ(sent("redraw"), 2u);
}

TEST_F(PreviewRenderingTest, ScrollingMovesTheViewWithoutARedraw)
{
    load();
    rendering_.update(true, false);
    const std::size_t before = sent("redraw");
    for (float top = 0; top < 50; top += 10) {
        state_.setViewport(kView, viewport(0, top, 640, top + 360, { 0, top, 640, top + 360 }));
        rendering_.update(true, false);
        EXPECT_EQ(rendering_.placement().containerY, top);
    }
    EXPECT_EQ(sent("redraw"), before + 1) << "only the first viewport changed the stage's size";
}

TEST_F(PreviewRenderingTest, OffTheRouteThePagePausesAndTheSoundIsHeldBack)
{
    load();
    rendering_.update(true, false);
    EXPECT_TRUE(host_->audio().allowed());
    rendering_.update(false, false);
    EXPECT_EQ(sent("pause"), 1u);
    EXPECT_FALSE(host_->audio().allowed());
    EXPECT_FALSE(rendering_.shown());
    rendering_.update(false, false);
    EXPECT_EQ(sent("pause"), 1u) << "once per change";
    rendering_.update(true, false);
    EXPECT_TRUE(host_->audio().allowed());
    EXPECT_FALSE(host_->audio().playing()) << "the permit never starts the music";
}

TEST_F(PreviewRenderingTest, LeavingTheFrontPausesTheMusicFirstAndComingBackSendsNothing)
{
    load();
    rendering_.update(true, false);
    // No music in a set that is not there: the clock runs silently, and pauses all the same.
    host_->message(R"({"type":"audio","action":"load","id":1,"duration":60000,"hash":"","scene":)" + scene() + "}");
    ASSERT_TRUE(main_.loop.runUntil([this] { return !page_.scripts.empty(); }));
    host_->message(R"({"type":"audio","action":"play","id":2,"scene":)" + scene() + "}");
    main_.loop.runUntilIdle();
    ASSERT_TRUE(host_->audio().playing());
    page_.scripts.clear();

    rendering_.setForeground(false);
    EXPECT_FALSE(host_->audio().playing());
    const std::vector<std::string> commands = page_.commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), R"({"action":"pause","scene":)" + scene() + "}");
    const auto pause = std::find_if(page_.scripts.begin(), page_.scripts.end(),
        [](const std::string& s) { return s.starts_with("window.qzPreview?.({\"action\":\"pause\""); });
    ASSERT_NE(pause, page_.scripts.end());
    EXPECT_TRUE(std::any_of(page_.scripts.begin(), pause, [](const std::string& s) {
        return s.find(R"("playing":false)") != std::string::npos;
    })) << "the music stopped before the page heard";

    page_.scripts.clear();
    rendering_.setForeground(true);
    EXPECT_TRUE(page_.commands().empty());
    EXPECT_TRUE(host_->audio().allowed());
    EXPECT_FALSE(host_->audio().playing());
}

TEST_F(PreviewRenderingTest, AWindowChangeRedrawsOnceTheNewSurfaceTakesOver)
{
    load();
    state_.setViewport(kView, viewport(0, 0, 640, 360, { 0, 0, 640, 360 }));
    rendering_.update(true, false);
    const std::size_t before = sent("redraw");
    state_.setFullscreen(true);
    static const int fullscreenSurface = 0;
    state_.setViewport(&fullscreenSurface, viewport(0, 44, 1280, 764, { 0, 44, 1280, 764 }));
    rendering_.update(true, false);
    EXPECT_EQ(sent("redraw"), before + 1);
    EXPECT_EQ(rendering_.placement().containerWidth, 1280);
}

} // namespace
} // namespace osu::preview
