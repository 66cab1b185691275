/*
 * Tests the alias card and the nickname sync panel at two levels. The SongAliasPanelView cases
 * call songAliasPanelView directly with hand-built dictionary and request states and compare the
 * labels, gates and enabled flags it returns. The CommunityPanelsTest cases drive the controllers
 * over a harness with a fake account service, so results arrive through the event loop and are
 * awaited with pumpUntil. There makePanels has to run before a controller is given harness.panels.
 */
#include "CommunityHarness.h"

#include "account/community/AliasRequests.h"
#include "account/community/PublicAliasState.h"
#include "account/ui/community/ProfileSyncPanelController.h"
#include "account/ui/community/SongAliasPanelController.h"
#include "account/ui/community/SongAliasPanelView.h"

#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <memory>

namespace account::ui::community::test {
namespace {

using account::community::AliasRequestsState;
using account::community::PublicAliasState;
using testing_support::pumpUntil;

// Wraps an alias map in the state the view reads. busy stands for a running sync, which takes the
// refresh button away, and paused for a service that takes no new requests.
PublicAliasState dictionary(account::community::AliasMap aliases, bool busy = false, bool paused = false)
{
    PublicAliasState state;
    // The state shares a pointer to a const map, so the aliases are moved into place once and
    // cannot be changed through the state afterwards.
    state.aliases = std::make_shared<const account::community::AliasMap>(std::move(aliases));
    state.busy = busy;
    state.paused = paused;
    return state;
}

// Files the names under song 42, the id most cases ask for. An empty list still leaves an entry
// for 42, which is not the same as a song with no entry at all.
account::community::AliasMap songs(std::vector<std::string> names)
{
    account::community::AliasMap map;
    map.insertOrAssign(42, std::move(names));
    return map;
}

TEST(SongAliasPanelView, TheSongsAliasesJoinedOrTheEmptyNote)
{
    const AliasRequestsState values;
    EXPECT_EQ(songAliasPanelView(dictionary(songs({ "双打", "DS", "二人组" })), values, 42, "X", true, true).aliases,
        "双打 · DS · 二人组");
    // An entry without names and, below, a song id the map does not hold must both end in the same
    // note.
    EXPECT_EQ(songAliasPanelView(dictionary(songs({})), values, 42, "X", true, true).aliases, "暂无已审核的别名");
    EXPECT_EQ(
        songAliasPanelView(dictionary(songs({ "双打" })), values, 7, "X", true, true).aliases, "暂无已审核的别名");
}

TEST(SongAliasPanelView, TheSectionOffersTheFirstGateThatApplies)
{
    const AliasRequestsState values;
    // Each row lifts the first obstacle of the row before it: signing in, then permission, then
    // the pause. The expected gates therefore fix the precedence, since in the first row all three
    // obstacles are present and only Login may show.
    const struct {
        bool account;
        bool allowed;
        bool paused;
        AliasGate gate;
    } cases[] = {
        { false, false, true, AliasGate::Login },
        { true, false, true, AliasGate::Denied },
        { true, true, true, AliasGate::Paused },
        { true, true, false, AliasGate::Form },
    };
    for (const auto& c : cases) {
        const SongAliasPanelView view
            = songAliasPanelView(dictionary(songs({}), false, c.paused), values, 42, "X", c.account, c.allowed);
        EXPECT_EQ(view.gate, c.gate);
        // The list and its button belong to a signed-in owner, whatever the gate.
        EXPECT_EQ(view.listButtonShown, c.account);
    }
}

TEST(SongAliasPanelView, ButtonsFollowTheCallTheBodyAndTheDictionary)
{
    AliasRequestsState values;
    // Only the dictionary is busy here, so its button shows the sync while the list button, which
    // follows the request state, keeps its idle label.
    SongAliasPanelView view = songAliasPanelView(dictionary(songs({}), true), values, 42, "X", true, true);
    EXPECT_EQ(view.refreshLabel, "同步中");
    EXPECT_FALSE(view.refreshEnabled);
    EXPECT_EQ(view.submitLabel, "提交申请");
    EXPECT_FALSE(view.submitEnabled) << "nothing typed";
    EXPECT_EQ(view.listButtonLabel, "刷新申请记录");

    // U+3000 is the full-width space common in Chinese text. Trimming ASCII blanks alone would
    // leave it behind, and a blank alias could then be submitted.
    values.aliasText = " \u3000\t";
    EXPECT_FALSE(songAliasPanelView(dictionary(songs({})), values, 42, "X", true, true).submitEnabled);
    values.aliasText = "  双打 ";
    view = songAliasPanelView(dictionary(songs({})), values, 42, "Ladymade Star", true, true);
    EXPECT_EQ(view.refreshLabel, "刷新词库");
    EXPECT_TRUE(view.submitEnabled);
    // The alias is quoted without the blanks typed around it, so the question shows the trimmed
    // text.
    EXPECT_EQ(view.confirmText,
        "为《Ladymade Star》申请别名“双打”？审核通过后会进入公共搜索词库。管理员可以看到你的账号标识和资料昵称。");
    // A pause blocks a new application even with a valid alias typed.
    EXPECT_FALSE(songAliasPanelView(dictionary(songs({}), false, true), values, 42, "X", true, true).submitEnabled);

    // A known next page turns the list button from refreshing the records into loading more of
    // them.
    values.nextPage = 20;
    EXPECT_EQ(songAliasPanelView(dictionary(songs({})), values, 42, "X", true, true).listButtonLabel, "更多申请");

    // A body waiting for its outcome locks the fields and is resent, paused or not.
    values.pendingBody = core::json::parse(R"({"request_key":"k"})");
    view = songAliasPanelView(dictionary(songs({}), false, true), values, 42, "X", true, true);
    EXPECT_EQ(view.submitLabel, "重试原申请");
    EXPECT_TRUE(view.submitEnabled);
    EXPECT_FALSE(view.fieldsEnabled);

    // The pending body is still set, so this also shows that a running call wins over the retry
    // label. Submitting, withdrawing, loading and typing are all locked until it ends.
    values.working = true;
    view = songAliasPanelView(dictionary(songs({})), values, 42, "X", true, true);
    EXPECT_EQ(view.submitLabel, "提交中");
    EXPECT_EQ(view.listButtonLabel, "读取中");
    EXPECT_FALSE(view.submitEnabled);
    EXPECT_FALSE(view.withdrawEnabled);
    EXPECT_FALSE(view.listButtonEnabled);
    EXPECT_FALSE(view.fieldsEnabled);
}

TEST(SongAliasPanelView, EachRequestShowsItsStateAndWhatTheReviewerSaid)
{
    AliasRequestsState values;
    // Besides the four known states, one entry differs only in case and one has no state. Both
    // must fall back to 已更新 instead of being read as pending.
    values.requests = {
        core::json::parse(R"({"id":"1","alias":"双打","state":"pending"})"),
        core::json::parse(R"({"id":"2","alias":"DS","state":"approved","accepted_alias":"D.S."})"),
        core::json::parse(R"({"id":"3","alias":"乱码","state":"rejected","review_note":"与曲名无关"})"),
        core::json::parse(R"({"id":"4","alias":"旧名","state":"withdrawn"})"),
        core::json::parse(R"({"id":"5","alias":"其他","state":"PENDING"})"),
        core::json::parse(R"({"id":"6","alias":"无状态"})"),
    };
    const SongAliasPanelView view = songAliasPanelView(dictionary(songs({})), values, 42, "X", true, true);
    // Fatal, because the loop and the checks below index the list up to 5.
    ASSERT_EQ(view.requests.size(), 6U);
    const char* lines[]
        = { "双打 · 待审核", "DS · 已通过", "乱码 · 未通过", "旧名 · 已撤回", "其他 · 已更新", "无状态 · 已更新" };
    for (std::size_t at = 0; at < 6; ++at) {
        EXPECT_EQ(view.requests[at].line, lines[at]);
        // Only exactly "pending" can be withdrawn.
        EXPECT_EQ(view.requests[at].withdrawable, at == 0) << at;
    }
    // The accepted spelling gets a line of its own, while the request's line keeps the alias as it
    // was asked for, DS and not D.S.
    EXPECT_EQ(view.requests[1].accepted, "采用别名：D.S.");
    EXPECT_EQ(view.requests[2].reviewNote, "与曲名无关");
    EXPECT_TRUE(view.requests[0].accepted.empty());
    // Without an account nothing of a list shows.
    EXPECT_TRUE(songAliasPanelView(dictionary(songs({})), values, 42, "X", false, true).requests.empty());
}

class CommunityPanelsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so nicknames, stored requests and injected
    // faults do not carry over.
    CommunityHarness harness;
};

// The limits, 60 for the alias and 500 for the reason, count UTF-16 units, which is how QString
// measures its length.
TEST_F(CommunityPanelsTest, TheFieldsKeepTheirLimitsWithoutSplittingACharacter)
{
    harness.makePanels(true);
    SongAliasPanelController panel;
    panel.setPanels(harness.panels.get());
    panel.setSongId(42);

    const QString sixty(60, u'甲');
    panel.editAlias(sixty + u'乙');
    EXPECT_EQ(panel.aliasText(), sixty) << "a 61st character typed is dropped";
    // An emoji is two units: one that would end past the limit goes whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5");
    // 59 units and the emoji's 2 make 61. Cutting at 60 would leave half a surrogate pair, so the
    // text falls back to 59. With 58 the sum is exactly 60 and the emoji stays.
    panel.editAlias(QString(59, u'甲') + emoji);
    EXPECT_EQ(panel.aliasText(), QString(59, u'甲'));
    panel.editAlias(QString(58, u'甲') + emoji);
    EXPECT_EQ(panel.aliasText(), QString(58, u'甲') + emoji);

    // Two different characters tell which end was cut: the first 500 hold 300 of one and 200 of
    // the other, the last 500 would hold 200 and 300.
    const QString pasted = QString(300, u'说') + QString(300, u'明');
    panel.editReason(pasted);
    EXPECT_EQ(panel.reasonText(), pasted.left(500)) << "600 pasted keep their first 500";
}

TEST_F(CommunityPanelsTest, TheCardStartsAfreshForAnotherSongOrOwner)
{
    harness.makePanels(true);
    SongAliasPanelController panel;
    panel.setPanels(harness.panels.get());
    panel.setSongId(42);
    panel.editAlias(QStringLiteral("双打"));
    panel.toggle();
    // Opening the section as an owner starts a load. It is awaited so that the key below is read
    // from a settled state.
    ASSERT_TRUE(pumpUntil([&] { return !panel.values()->state().working; }));
    const std::string key = panel.values()->state().requestKey;

    panel.setSongId(7);
    EXPECT_FALSE(panel.expanded());
    EXPECT_TRUE(panel.aliasText().isEmpty());
    // A kept key would tie a request for song 7 to the draft begun for song 42.
    EXPECT_NE(panel.values()->state().requestKey, key);

    // A second set of panels over the same services stands for a change of owner.
    CommunityPanels other(harness.panels->services());
    panel.setPanels(&other);
    EXPECT_FALSE(panel.expanded());
}

TEST_F(CommunityPanelsTest, TheDictionarysStateReachesTheCard)
{
    harness.makePanels(false);
    SongAliasPanelController panel;
    panel.setPanels(harness.panels.get());
    panel.setSongId(42);
    // Nothing has been synced yet, so even song 42 shows the empty note.
    EXPECT_EQ(panel.aliases(), QStringLiteral("暂无已审核的别名"));
    harness.syncDictionary();
    ASSERT_TRUE(pumpUntil([&] { return panel.aliases() == QStringLiteral("双打 · DS · 二人组"); }));
    EXPECT_EQ(panel.instructions(), QStringLiteral("请填写玩家之间常用的叫法。"));
    EXPECT_EQ(panel.gate(), QStringLiteral("login"));
    EXPECT_FALSE(panel.listButtonShown());

    // A guest opening the section loads nothing.
    panel.toggle();
    EXPECT_TRUE(panel.expanded());
    EXPECT_TRUE(harness.fake.requestsTo("POST", "/v1/me/alias-requests/query").empty());
}

TEST_F(CommunityPanelsTest, TheRefreshButtonSyncsTheDictionaryOnAWorker)
{
    harness.makePanels(false);
    SongAliasPanelController panel;
    panel.setPanels(harness.panels.get());
    panel.setSongId(42);
    ASSERT_TRUE(panel.refreshEnabled());
    panel.refreshDictionary();
    // The names and the freed button are awaited separately, so the test does not depend on which
    // of them changes first.
    ASSERT_TRUE(pumpUntil([&] { return panel.aliases() == QStringLiteral("双打 · DS · 二人组"); }));
    ASSERT_TRUE(pumpUntil([&] { return panel.refreshEnabled(); }));
}

TEST_F(CommunityPanelsTest, TheGuestsSyncPanelSaysTheNicknameStaysHere)
{
    harness.makePanels(false);
    ProfileSyncPanelController sync;
    sync.setPanels(harness.panels.get());
    EXPECT_TRUE(sync.guest());
    EXPECT_EQ(sync.message(), QStringLiteral("游客昵称仅保存在本机。"));
    // For a guest both taps must do nothing that reaches the service.
    sync.resync();
    sync.useLocal();
    EXPECT_TRUE(harness.fake.requestsTo("GET", "/v1/me/profile").empty());
}

TEST_F(CommunityPanelsTest, AFailedAdoptionPostsItsTextAndKeepsTheChoice)
{
    harness.makePanels(true);
    // The local and the cloud nickname differ, so the sync ends in a pending choice instead of
    // settling by itself.
    harness.local = "夜行者";
    harness.fake.setNickname(kAlice, "星光");
    ProfileSyncPanelController sync;
    sync.setPanels(harness.panels.get());
    sync.resync();
    // Waiting for the choice alone is not enough, because a tap made while the panel is busy is
    // dropped.
    ASSERT_TRUE(pumpUntil([&] { return sync.choicePending() && !sync.busy(); }));
    EXPECT_EQ(sync.cloudLine(), QStringLiteral("云端昵称：星光"));
    EXPECT_TRUE(sync.cloudChoiceShown());
    EXPECT_EQ(sync.syncLabel(), QStringLiteral("重新同步昵称"));

    // Refuses one write of the local nickname only, which is why the second useCloud below goes
    // through.
    harness.failNextRestore = true;
    sync.useCloud();
    // Kept outside the lambda, which runs again on each poll, so the texts are still there for the
    // comparison after the wait.
    std::vector<std::string> texts;
    ASSERT_TRUE(pumpUntil([&] {
        for (std::string& text : harness.posted()) {
            texts.push_back(std::move(text));
        }
        return !texts.empty();
    }));
    EXPECT_EQ(texts, std::vector<std::string> { "本机昵称已改变，请重试" });
    EXPECT_EQ(harness.reported, 0) << "an expected refusal is not reported";
    EXPECT_TRUE(sync.choicePending());
    EXPECT_EQ(harness.local, "夜行者");

    // The choice still works.
    sync.useCloud();
    ASSERT_TRUE(pumpUntil([&] { return !sync.choicePending() && !sync.busy(); }));
    EXPECT_EQ(harness.local, "星光");
    EXPECT_EQ(sync.message(), QStringLiteral("昵称已同步到账号"));
}

TEST_F(CommunityPanelsTest, ALongCloudNicknameOffersTheLocalOneOnly)
{
    harness.makePanels(true);
    // 33 letters are too long for the cloud nickname to be adopted here, so the choice is left
    // with one side.
    harness.fake.setNickname(kAlice, std::string(33, 'n'));
    ProfileSyncPanelController sync;
    sync.setPanels(harness.panels.get());
    sync.resync();
    // Busy until the tap's work has ended, not only while the sync says so: a tap in between would
    // be dropped.
    EXPECT_TRUE(sync.busy()) << "the tap's work has begun";
    ASSERT_TRUE(pumpUntil([&] { return sync.choicePending() && !sync.busy(); }));
    EXPECT_FALSE(sync.cloudChoiceShown());
    sync.useLocal();
    ASSERT_TRUE(pumpUntil([&] { return !sync.choicePending() && !sync.busy(); }));
    // The test never sets harness.local, so the name that reaches the service is the harness's
    // default one.
    EXPECT_EQ(harness.fake.profileOf(kAlice).first, "DJMAX 玩家");
    EXPECT_EQ(sync.message(), QStringLiteral("昵称已同步到账号"));
}

} // namespace
} // namespace account::ui::community::test
