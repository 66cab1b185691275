// The shipped page in its real view, as the controller sees it: one stage picture per ruleset at a
// fixed time held against its stored frame (goldens/, SCORVANE_UPDATE_GOLDENS=1 writes them anew),
// the difficulty switch, a skin that fails (the old one comes back with its message) and one that
// loads, a damaged set, and the falling speed reaching the drawing.
#include "PreviewWebScene.h"

#include "osu/preview/NativeMusicPlayer.h"
#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewState.h"

#include "fixtures/osu/FakePreviewMirrors.h"
#include "fixtures/osu/FakePreviewStorage.h"
#include "fixtures/osu/PreviewSets.h"
#include "fixtures/osu/ZipBuilder.h"

#include "support/ScopedDataHome.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"

#include "core/PngEncoder.h"
#include "core/async/SystemClock.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace osu::preview {
namespace {

namespace fs = std::filesystem;
using testing_support::FakePreviewMirrors;

void write(const fs::path& path, core::ByteView bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

QImage imageOf(const core::Bitmap& bitmap)
{
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
        QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_RGB32);
}

/// The share of pixels of `a` and `b` whose channels differ by more than 24.
double differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) {
        return 1.0;
    }
    std::int64_t off = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({ std::abs(qRed(left[x]) - qRed(right[x])),
                std::abs(qGreen(left[x]) - qGreen(right[x])), std::abs(qBlue(left[x]) - qBlue(right[x])) });
            off += d > 24 ? 1 : 0;
        }
    }
    return static_cast<double>(off) / (static_cast<double>(a.width()) * a.height());
}

class PreviewPageTest : public ::testing::Test {
protected:
    PreviewPageTest()
    {
        write(root_ / "set.osz", FakePreviewMirrors::generated(FakePreviewMirrors::kEveryMode).archive);
    }

    /// A new generation of the page for the state as it stands, shown, until it reports loaded.
    bool start()
    {
        page_.reset();
        page_ = std::make_unique<DesktopPreviewPage>(state_,
            DesktopPreviewPage::Environment { PreviewAudio::Environment { core::systemClock(),
                std::make_shared<NativeMusicPlayers>(std::make_shared<NullAudioOutput>()), previewAudioDirectory(),
                [](std::exception_ptr) {} } });
        generation_ = state_.reloadCount().value();
        return scene_.show(*page_) && settled();
    }

    /// Follows the state as the renderer host does: a new page for a new reload count; true
    /// once the page reports loaded or failed.
    bool settled()
    {
        return testing_support::pumpUntil(
            [this] {
                if (state_.reloadCount().value() != generation_) {
                    page_->release();
                    page_ = std::make_unique<DesktopPreviewPage>(state_,
                        DesktopPreviewPage::Environment { PreviewAudio::Environment { core::systemClock(),
                            std::make_shared<NativeMusicPlayers>(std::make_shared<NullAudioOutput>()),
                            previewAudioDirectory(), [](std::exception_ptr) {} } });
                    generation_ = state_.reloadCount().value();
                    scene_.show(*page_);
                }
                return state_.loaded().value() || state_.failed().value();
            },
            std::chrono::seconds(30));
    }

    void openSet()
    {
        state_.applyDocument(PreviewDocument { "谱包 5005.osz", (root_ / "set.osz").string() }, false, 5005);
        ASSERT_TRUE(start());
        ASSERT_TRUE(state_.loaded().value()) << state_.message().value().value_or("");
    }

    /// A picture of the stage at `time`, taken the way a window change asks for one.
    std::optional<core::Bitmap> pictureAt(float time)
    {
        state_.seek(time);
        if (!testing_support::pumpUntil([&] { return state_.time().value() == time; })) {
            return std::nullopt;
        }
        bool ran = false;
        state_.changeWindow([&] { ran = true; });
        if (!testing_support::pumpUntil([&] { return state_.snapshot().value() != nullptr; })) {
            return std::nullopt;
        }
        EXPECT_TRUE(testing_support::pumpUntil([&] { return ran; }));
        return *state_.snapshot().value();
    }

    testing_support::ScopedDataHome home_;
    testing_support::TempDir root_;
    PreviewState state_ { PreviewState::Environment {
        std::make_shared<testing_support::FakePreviewStorage>(), {}, {}, core::systemClock(), {} } };
    testing::PreviewWebScene scene_;
    std::unique_ptr<DesktopPreviewPage> page_;
    std::int32_t generation_ = 0;
};

TEST_F(PreviewPageTest, EveryRulesetDrawsItsStoredFrame)
{
    openSet();
    ASSERT_EQ(state_.difficulties().value().size(), 4U);
    const bool update = std::getenv("SCORVANE_UPDATE_GOLDENS") != nullptr;
    struct Case {
        std::int32_t index;
        std::int32_t mode;
        const char* name;
        float time;
    };
    for (const Case& c : { Case { 0, 0, "osu", 1700 }, Case { 1, 1, "taiko", 1500 }, Case { 2, 2, "catch", 2100 },
             Case { 3, 3, "mania", 2000 } }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(state_.difficulties().value()[static_cast<std::size_t>(c.index)].mode, c.mode);
        if (state_.selected().value() != c.index) {
            state_.choose(c.index);
            ASSERT_TRUE(settled());
        }
        const std::optional<core::Bitmap> picture = pictureAt(c.time);
        ASSERT_TRUE(picture.has_value());
        const QImage frame = imageOf(*picture);
        EXPECT_EQ(frame.size(), QSize(640, 360));
        const QString golden = QStringLiteral(OSU_PREVIEW_GOLDENS "/%1.png").arg(QString::fromUtf8(c.name));
        if (update) {
            ASSERT_TRUE(frame.save(golden));
            continue;
        }
        const QImage stored(golden);
        ASSERT_FALSE(stored.isNull()) << golden.toStdString();
        EXPECT_LT(differing(frame, stored.convertToFormat(QImage::Format_RGB32)), 0.01);
    }
}

TEST_F(PreviewPageTest, TheFallingSpeedReachesTheDrawing)
{
    openSet();
    state_.choose(3);
    ASSERT_TRUE(settled());
    const std::optional<core::Bitmap> slow = pictureAt(2000);
    ASSERT_TRUE(slow.has_value());
    state_.changeScrollSpeed(40);
    state_.cancelSnapshot();
    const std::optional<core::Bitmap> fast = [&]() -> std::optional<core::Bitmap> {
        state_.changeWindow([] {});
        if (!testing_support::pumpUntil(
                [&] { return state_.snapshot().value() != nullptr && *state_.snapshot().value() != *slow; })) {
            return std::nullopt;
        }
        return *state_.snapshot().value();
    }();
    ASSERT_TRUE(fast.has_value());
    EXPECT_GT(differing(imageOf(*slow), imageOf(*fast)), 0.001);
}

TEST_F(PreviewPageTest, ASkinThatFailsGivesWayToTheOldOneWithItsMessage)
{
    openSet();
    const std::string broken = "not an archive at all";
    write(root_ / "broken.osk", core::bytesOf(broken));
    state_.applyDocument(PreviewDocument { "broken.osk", (root_ / "broken.osk").string() }, true, std::nullopt);
    ASSERT_TRUE(settled());
    // The skin-error restored the built-in skin and loaded the set again.
    ASSERT_TRUE(testing_support::pumpUntil([this] { return state_.loaded().value(); }, std::chrono::seconds(30)));
    EXPECT_EQ(state_.skin().value(), std::nullopt);
    EXPECT_EQ(state_.message().value(), "新皮肤未能加载，已恢复原皮肤");
}

TEST_F(PreviewPageTest, ASkinThatLoadsIsDrawnWith)
{
    openSet();
    testing_support::ZipBuilder skin;
    skin.add("skin.ini", core::bytesOf(std::string("[General]\nName: Test Skin\n")));
    skin.add("mania-note1.png", testing_support::backgroundPng(), false);
    write(root_ / "good.osk", skin.build());
    state_.applyDocument(PreviewDocument { "good.osk", (root_ / "good.osk").string() }, true, std::nullopt);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(state_.loaded().value());
    EXPECT_EQ(state_.skin().value()->name, "good.osk");
    EXPECT_EQ(state_.message().value(), std::nullopt);
}

TEST_F(PreviewPageTest, ADamagedSetSaysSoAndStaysUnloaded)
{
    core::Bytes cut = FakePreviewMirrors::generated(FakePreviewMirrors::kEveryMode).archive;
    cut.resize(cut.size() / 2);
    write(root_ / "cut.osz", cut);
    state_.applyDocument(PreviewDocument { "cut.osz", (root_ / "cut.osz").string() }, false, 5005);
    ASSERT_TRUE(start());
    EXPECT_TRUE(state_.failed().value());
    EXPECT_FALSE(state_.loaded().value());
    EXPECT_EQ(state_.message().value(), "谱包已损坏，请重新下载或导入");
}

TEST_F(PreviewPageTest, TheTargetDifficultyIsChosenFromItsBeatmapId)
{
    state_.setTarget(50053, 5005, std::string("Preview Tone 5005 [catch Normal]"));
    state_.applyDocument(PreviewDocument { "谱包 5005.osz", (root_ / "set.osz").string() }, false, 5005);
    ASSERT_TRUE(start());
    EXPECT_EQ(state_.selected().value(), 2);
    EXPECT_EQ(state_.message().value(), std::nullopt);
}

} // namespace
} // namespace osu::preview
