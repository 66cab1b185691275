#include "PreviewHarness.h"

#include "osu/preview/PreviewRatePresets.h"

#include "support/TempDir.h"

#include "core/UserDefaults.h"

namespace osu::preview {
namespace {

using testing::PreviewHarness;

class PreviewStateTest : public PreviewHarness {
protected:
    PreviewStateTest()
        : PreviewHarness(PreviewPreferences { true, 99 })
    {
    }
};

TEST_F(PreviewStateTest, StartsFromTheStoredSettingsHeldInRange)
{
    EXPECT_TRUE(state_.adjustPitch().value());
    EXPECT_EQ(state_.scrollSpeed().value(), 40);
    EXPECT_EQ(state_.volume().value(), 0.6F);
    EXPECT_EQ(state_.rate().value(), 1.0F);
    EXPECT_EQ(state_.source().value(), PreviewSource::Auto);
    EXPECT_FALSE(state_.isManiaSelected());
}

TEST_F(PreviewStateTest, SettingsAreHeldToTheirRanges)
{
    loadPage();
    const struct {
        std::function<void()> change;
        std::string command;
    } cases[] = {
        { [&] { state_.changeScrollSpeed(0); }, R"({"action":"scroll","scene":0,"value":1.0})" },
        { [&] { state_.changeScrollSpeed(99); }, R"({"action":"scroll","scene":0,"value":40.0})" },
        { [&] { state_.changeVolume(1.7F); }, R"({"action":"volume","scene":0,"value":1.0})" },
        { [&] { state_.changeVolume(std::numeric_limits<float>::quiet_NaN()); },
            R"({"action":"volume","scene":0,"value":0.0})" },
        { [&] { state_.seek(-5.0F); }, R"({"action":"seek","scene":0,"value":0.0})" },
        { [&] { state_.seek(1e9F); }, R"({"action":"seek","scene":0,"value":60000.0})" },
    };
    for (const auto& c : cases) {
        commands_.clear();
        c.change();
        EXPECT_EQ(commands_, std::vector<std::string> { c.command });
    }
    EXPECT_EQ(state_.scrollSpeed().value(), 40);
    EXPECT_EQ(state_.volume().value(), 0.0F);
    EXPECT_EQ(state_.time().value(), 0.0F) << "a seek waits for the page's time";
    ASSERT_EQ(saved_.size(), 2u);
    EXPECT_EQ(saved_[0], (PreviewPreferences { true, 1 }));
    EXPECT_EQ(saved_[1], (PreviewPreferences { true, 40 }));
}

TEST_F(PreviewStateTest, ChooseStartsASceneAndAsksThePage)
{
    loadPage();
    const std::int32_t scene = state_.scene().value();
    state_.choose(0);
    state_.choose(7);
    EXPECT_TRUE(commands_.empty()) << "the selected index and one no difficulty has do nothing";
    EXPECT_EQ(state_.scene().value(), scene);

    state_.choose(2);
    EXPECT_EQ(state_.scene().value(), scene + 1);
    EXPECT_EQ(commands_, std::vector<std::string> { R"({"action":"choose","scene":1,"value":2.0})" });
    EXPECT_EQ(state_.beatmapId().value(), 13);
    EXPECT_EQ(state_.targetLabel().value(), "C");
    EXPECT_EQ(state_.selected().value(), 2);
    EXPECT_FALSE(state_.loaded().value());
    EXPECT_TRUE(state_.isManiaSelected());
}

TEST_F(PreviewStateTest, AWindowChangeBeforeTheLoadRunsAtOnce)
{
    int ran = 0;
    state_.changeWindow([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(commands_.empty());
}

TEST_F(PreviewStateTest, AWindowChangeWaitsForThePictureAtMostItsLimit)
{
    state_.applyDocument(PreviewDocument { "set", "/tmp/set.osz" }, false, 1);
    loadPage();
    int ran = 0;
    state_.changeWindow([&] { ++ran; });
    EXPECT_EQ(commands_, std::vector<std::string> { R"({"action":"snapshot","scene":1,"value":1.0})" });
    main_.loop.advanceBy(149);
    EXPECT_EQ(ran, 0);
    main_.loop.advanceBy(1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(state_.snapshotPending());
}

TEST_F(PreviewStateTest, APictureEndsTheWaitAndANewSceneDropsIt)
{
    state_.applyDocument(PreviewDocument { "set", "/tmp/set.osz" }, false, 1);
    loadPage();
    int ran = 0;
    state_.changeWindow([&] { ++ran; });
    const auto picture = std::make_shared<const core::Bitmap>(core::Bitmap { 1, 1, { 0xFF000000U } });
    static const int otherView = 0;
    state_.acceptSnapshot(&otherView, state_.scene().value(), picture);
    state_.acceptSnapshot(kView, state_.scene().value() - 1, picture);
    EXPECT_EQ(state_.snapshot().value(), nullptr);
    state_.acceptSnapshot(kView, state_.scene().value(), picture);
    EXPECT_EQ(state_.snapshot().value(), picture);
    settle();
    EXPECT_EQ(ran, 1);

    // A window change whose scene ends never runs.
    loadPage();
    state_.changeWindow([&] { ++ran; });
    state_.choose(1);
    main_.loop.advanceBy(200);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(state_.snapshot().value(), nullptr);
}

TEST_F(PreviewStateTest, DocumentsAndSkinsRaiseTheReloadCount)
{
    state_.applyDocument(PreviewDocument { "a.osz", "/tmp/a.osz" }, false, 7);
    EXPECT_EQ(state_.reloadCount().value(), 1);
    EXPECT_EQ(state_.setId(), 7);
    state_.applyDocument(PreviewDocument { "s.osk", "/tmp/s.osk" }, true, std::nullopt);
    EXPECT_EQ(state_.reloadCount().value(), 2);
    EXPECT_TRUE(state_.skinPending());
    EXPECT_EQ(state_.document().value()->name, "a.osz");
    state_.resetSkin();
    EXPECT_EQ(state_.reloadCount().value(), 3);
    EXPECT_EQ(state_.skin().value(), std::nullopt);
    EXPECT_FALSE(state_.skinPending());
    EXPECT_EQ(state_.scene().value(), 3);
}

TEST_F(PreviewStateTest, ASkinImportedAgainReplacesTheCopyOfTheOneBefore)
{
    const PreviewDocument first { "s.osk", "/cache/osu-preview/1.osk" };
    const PreviewDocument second { "s.osk", "/cache/osu-preview/2.osk" };
    const PreviewDocument broken { "bad.osk", "/cache/osu-preview/3.osk" };
    const auto discarded = [this] {
        EXPECT_TRUE(testing_support::eventually([this] { return state_.runningJobs() == 0; }));
        return storage_->discarded();
    };
    state_.applyDocument(first, true, std::nullopt);
    loadPage();
    state_.applyDocument(second, true, std::nullopt);
    EXPECT_EQ(discarded(), std::vector<std::string> {}) << "the skin before stays until the new one has loaded";
    loadPage();
    EXPECT_EQ(discarded(), std::vector<std::string> { first.path });

    // A new skin that fails to load goes, and the one before stays in use.
    state_.applyDocument(broken, true, std::nullopt);
    state_.receive(R"({"type":"skin-error","scene":)" + std::to_string(state_.scene().value()) + "}");
    EXPECT_EQ(state_.skin().value(), second);
    EXPECT_EQ(discarded(), (std::vector<std::string> { first.path, broken.path }));

    // The same copy brought back is no replacement; going back to the built-in skins drops it.
    state_.applyDocument(second, true, std::nullopt);
    loadPage();
    EXPECT_EQ(discarded().size(), 2u);
    state_.resetSkin();
    EXPECT_EQ(discarded(), (std::vector<std::string> { first.path, broken.path, second.path }));
}

TEST_F(PreviewStateTest, AHostAttachesOnlyItsOwnSinkAndDetachesEverything)
{
    static const int older = 0;
    static const int newer = 0;
    state_.attach(&older);
    state_.attach(&newer);
    state_.installCommandSink(&older, [this](const std::string& c) { commands_.push_back("older " + c); });
    EXPECT_FALSE(state_.hasCommandSink());
    state_.installCommandSink(&newer, [this](const std::string& c) { commands_.push_back(c); });
    EXPECT_TRUE(state_.hasCommandSink());
    loadPage();
    state_.detach();
    EXPECT_FALSE(state_.hasCommandSink());
    EXPECT_EQ(state_.attachedView(), nullptr);
    EXPECT_FALSE(state_.loaded().value());
}

TEST_F(PreviewStateTest, DisposalStopsThePageAndLetsEverythingGo)
{
    loadPage();
    state_.setFullscreen(true);
    static const int surface = 0;
    state_.setViewport(&surface, PreviewViewport { { 0, 0, 10, 10 }, { 0, 0, 10, 5 } });
    state_.dispose();
    EXPECT_EQ(commands_, std::vector<std::string> { R"({"action":"stop","scene":0})" });
    EXPECT_FALSE(state_.hasCommandSink());
    EXPECT_EQ(state_.viewport().value(), std::nullopt);
    EXPECT_EQ(state_.viewportOwner(), nullptr);
    EXPECT_FALSE(state_.fullscreen().value());
    state_.dispose();
    EXPECT_EQ(commands_.size(), 1u);
}

TEST(PreviewPreferencesStore, ReadsInRangeAndWritesAsGivenInOrder)
{
    testing_support::TempDir dir;
    const auto defaults = std::make_shared<core::UserDefaults>((dir / "user-defaults.json").string());
    EXPECT_EQ(readPreviewPreferences(*defaults), (PreviewPreferences { false, 20 }));
    for (const std::int64_t stored : { 0, 41, -5 }) {
        defaults->setInteger(kScrollKey, stored);
        EXPECT_EQ(readPreviewPreferences(*defaults).scrollSpeed, 20) << stored;
    }
    defaults->setInteger(kScrollKey, 40);
    defaults->setBool(kPitchKey, true);
    EXPECT_EQ(readPreviewPreferences(*defaults), (PreviewPreferences { true, 40 }));

    const auto save = queuedPreferencesSave(defaults, {});
    save(PreviewPreferences { false, 7 });
    save(PreviewPreferences { true, 99 });
    ASSERT_TRUE(testing_support::eventually([&] {
        core::UserDefaults reread((dir / "user-defaults.json").string());
        return reread.integer(kScrollKey) == 99;
    }));
    core::UserDefaults reread((dir / "user-defaults.json").string());
    EXPECT_TRUE(reread.boolValue(kPitchKey));
}

TEST(PreviewRecords, TextFormsAndEquality)
{
    EXPECT_EQ((PreviewDocument { "谱包 1.osz", "/a" }).toString(), "PreviewDocument(name=谱包 1.osz, path=/a)");
    EXPECT_EQ((PreviewPreferences { true, 20 }).toString(), "PreviewPreferences(adjustPitch=true, scrollSpeed=20)");
    EXPECT_EQ((PreviewDifficulty { 1, "x", 3, std::nullopt }).toString(),
        "PreviewDifficulty(index=1, label=x, mode=3, beatmapId=null)");
    const PreviewViewport viewport { { 0, 1, 2, 3 }, {} };
    EXPECT_EQ(viewport.toString(),
        "PreviewViewport(full=Rect.fromLTRB(0.0, 1.0, 2.0, 3.0), clipped=Rect.fromLTRB(0.0, 0.0, 0.0, 0.0))");
    EXPECT_EQ(viewport, (PreviewViewport { { 0, 1, 2, 3 }, {} }));
    EXPECT_NE(viewport, (PreviewViewport { { -0.0F, 1, 2, 3 }, {} })) << "floats compare by their bits";
    EXPECT_EQ(viewport.hashCode(), (PreviewViewport { { 0, 1, 2, 3 }, {} }).hashCode());
}

} // namespace
} // namespace osu::preview
