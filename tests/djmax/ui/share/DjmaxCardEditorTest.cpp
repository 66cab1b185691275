#include "FakePlatform.h"
#include "ShareFixtures.h"

#include "core/async/ScopedMainDispatcher.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/ui/share/DjmaxCardEditor.h"
#include "support/JoinedScope.h"
#include "support/TempDir.h"
#include "support/qt/PumpUntil.h"
#include "ui/cards/page/CardChoiceModel.h"
#include "ui/design/KeyedListModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace djmax;
using namespace djmax::ui;
using namespace std::chrono_literals;
using testing_support::pumpUntil;

QStringList keysOf(const design::KeyedListModel& model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row) {
        keys.append(model.data(model.index(row), design::KeyedListModel::KeyRole).toString());
    }
    return keys;
}

class DjmaxCardEditorTest : public ::testing::Test {
protected:
    DjmaxCardEditor::Environment environment()
    {
        DjmaxCardEditor::Environment env;
        env.resources = std::make_shared<DirectoryResourceRoot>(DirectoryResourceRoot::defaultDirectory());
        env.makePlatform = [](::ui::B100PlatformOptions options) {
            return std::make_unique<share_test::FakePlatform>(std::move(options));
        };
        env.backgroundFolder = temp.path() / "card-backgrounds";
        env.archiveBase = "https://archive.test/";
        return env;
    }

    ~DjmaxCardEditorTest() override { graph.join(); }

    core::QtMainDispatcher main_;
    core::ScopedMainDispatcher installed_ { main_ };
    testing_support::TempDir temp;
    /// The player graph's scope, whose children run the editor's work; joined once the test ends,
    /// off Main, before the folders and the Main its work uses.
    testing_support::JoinedScope graph;
    std::atomic<int> reported { 0 };
    const core::Scope::FailureHandler report_ = [this](std::exception_ptr) { ++reported; };
    std::vector<std::int32_t> fetched;
    DjmaxCardEditor editor { environment(), { [this](std::int32_t mode) { fetched.push_back(mode); } }, graph.scope(),
        report_ };
};

// Without the shipped class colours the card is still made, without them, and the page says why; a
// missing file is the install's fault, not the app's, so nothing is reported.
TEST_F(DjmaxCardEditorTest, ACardWhoseClassColoursCannotBeReadSaysSo)
{
    EXPECT_TRUE(editor.classNotice().isEmpty());
    DjmaxCardEditor::Environment bare = environment();
    bare.resources = std::make_shared<DirectoryResourceRoot>((temp.path() / "no-resources").string());
    DjmaxCardEditor plain(std::move(bare), {}, graph.scope(), report_);
    plain.setModuleMode(4);
    plain.setAppData(share_test::fixtureAppData());
    plain.setActive(true);
    ASSERT_TRUE(pumpUntil([&] { return plain.data().has_value(); }, 10s));
    EXPECT_EQ(plain.classNotice(), QStringLiteral("DJ CLASS 配色读取失败，卡片暂不显示等级颜色"));
    EXPECT_EQ(reported, 0);
}

TEST_F(DjmaxCardEditorTest, FirstVisitDrawsThePortraitSilverCardOfTheScoresKeyMode)
{
    editor.setModuleMode(6);
    editor.setAppData(share_test::fixtureAppData());
    EXPECT_FALSE(editor.data().has_value()) << "no card data while the page is hidden";
    editor.setActive(true);
    ASSERT_TRUE(pumpUntil([this] { return editor.data().has_value(); }, 10s));
    EXPECT_EQ(editor.main(), 6);
    EXPECT_EQ(editor.theme(), 0);
    EXPECT_EQ(editor.layout(), 0);
    EXPECT_TRUE(editor.recordChecked());
    EXPECT_TRUE(editor.showArt());
    EXPECT_FALSE(editor.showDate());
    EXPECT_EQ(keysOf(*editor.items()),
        (QStringList { QStringLiteral("profile-card-mode"), QStringLiteral("profile-card-preview"),
            QStringLiteral("profile-card-actions"), QStringLiteral("profile-card-controls") }));
    EXPECT_GT(editor.choices()->rowCount(), 0);
    ASSERT_TRUE(pumpUntil([this] { return editor.session()->hasPng(); }, 60s));
    EXPECT_EQ(editor.session()->pixelSize(), QSize(2160, 2880));
    EXPECT_TRUE(editor.exportEnabled());
    EXPECT_TRUE(editor.sizeLine().startsWith(QStringLiteral("2160 × 2880 像素")));

    editor.setLayout(1);
    ASSERT_TRUE(pumpUntil([this] { return editor.session()->hasPng(); }, 60s));
    EXPECT_EQ(editor.session()->pixelSize(), QSize(2880, 1620));
}

TEST_F(DjmaxCardEditorTest, AKeyModeWithoutRecordsOffersTheFetch)
{
    AppData data = share_test::fixtureAppData();
    data.snapshots.erase(8);
    editor.setAppData(data);
    editor.setActive(true);
    editor.selectMain(8);
    ASSERT_TRUE(
        pumpUntil([this] { return keysOf(*editor.items()).contains(QStringLiteral("profile-card-empty")); }, 10s));
    editor.fetch();
    EXPECT_EQ(fetched, (std::vector<std::int32_t> { 8 }));
    editor.setFetchState(true, std::string("获取成绩失败，请稍后重试"));
    editor.fetch();
    EXPECT_EQ(fetched.size(), 1u) << "one fetch at a time";
    EXPECT_EQ(keysOf(*editor.items()).first(), QStringLiteral("profile-fetch-error"));
}

TEST_F(DjmaxCardEditorTest, ChoicesStayAcrossKeyModesAndResetForAnotherPlayer)
{
    editor.setAppData(share_test::fixtureAppData());
    editor.setActive(true);
    ASSERT_TRUE(pumpUntil([this] { return editor.hasRecord(); }, 10s));
    const QStringList patterns = editor.patterns();
    ASSERT_FALSE(patterns.isEmpty());
    editor.selectPattern(patterns.first());
    EXPECT_EQ(editor.pattern(), patterns.first());
    editor.setTheme(3);
    editor.selectMain(5);
    EXPECT_EQ(editor.main(), 5);

    AppData other = share_test::fixtureAppData();
    other.preferences.userNo = 99;
    editor.setModuleMode(4);
    editor.setAppData(other);
    EXPECT_EQ(editor.main(), 4) << "the key mode starts again from the scores page's";
    EXPECT_EQ(editor.theme(), 3) << "the style stays";
    EXPECT_FALSE(editor.data().has_value()) << "the snapshots are another player's";
}

} // namespace
