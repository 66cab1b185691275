/*
 * Drives the personal pages' controllers, the plain functions beneath them and the link opener,
 * and compares the texts, keys and backend calls that come out. Most controller tests build a
 * PersonalHarness, hand its screen to a controller with setScreen, then edit, save or publish
 * through the fake backend. New states and the ends of saves arrive through the Qt event loop, so
 * a test waits with pumpUntil or nextPosted before reading what an asynchronous step produces.
 * Failures are injected by setting an exception on the backend just before the call that should
 * meet it. The header, colour, status and form rules are checked directly, without a screen.
 */
#include "PersonalHarness.h"

#include "account/ui/personal/AccentColor.h"
#include "account/ui/personal/AccentEditorController.h"
#include "account/ui/personal/AppearanceController.h"
#include "account/ui/personal/ConnectionController.h"
#include "account/ui/personal/IdentityStatus.h"
#include "account/ui/personal/MyItems.h"
#include "account/ui/personal/MyPageController.h"
#include "account/ui/personal/PersonalPreferences.h"
#include "account/ui/personal/ProfileController.h"
#include "account/ui/personal/ProfileForm.h"
#include "account/ui/personal/QueryIdentityFieldsModel.h"

#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/text/Utf16.h"
#include "support/qt/PumpUntil.h"
#include "ui/room/ScreenWork.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <stdexcept>

namespace account::ui::personal::test {
namespace {

using testing_support::pumpUntil;

// Starts from the fake backend's initial preferences, so a case states just what differs. An empty
// function is tested for first because calling one throws std::bad_function_call.
PersonalPreferences preferences(const std::function<void(PersonalPreferences&)>& change = {})
{
    PersonalPreferences prefs = FakePersonalBackend::initialData().preferences;
    if (change) {
        change(prefs);
    }
    return prefs;
}

// ---- My page ----

struct HeaderCase {
    const char* name;
    std::function<void(PersonalPreferences&)> prefs;
    // Only the flags of this input count. Its preferences are a placeholder, because those of the
    // case exist only once the loop has run the function above.
    MyHeaderInput input;
    std::string expectedName;
    std::string expectedStatus;
    // An empty optional means no note at all, which differs from a note with empty text.
    std::optional<std::string> expectedNote;
};

TEST(MyHeader, SaysWhoUsesTheAppWhoseRecordsAreShownAndWhetherTheyAreCurrent)
{
    const PersonalPreferences dummy;
    // Busy and reduced stay false and resumed stays true here, so a row can vary only guest,
    // failed and snapshots. The values are positional: preferences, guest, busy, failed,
    // snapshots, reduced, resumed.
    const auto input = [&dummy](bool guest, bool failed = false, bool snapshots = false) {
        return MyHeaderInput { dummy, guest, false, failed, snapshots, false, true };
    };
    // The rows pin which rule wins. Guest beats a stored name, and an empty stored name stays
    // empty instead of falling back to the default. A nickname of three spaces counts as none,
    // while " Player " is shown with its blanks, so the blank test must not trim the text on
    // display. The last two rows differ only in snapshots, which decides the wording of the error
    // note.
    const std::vector<HeaderCase> cases {
        { "guest with a stored name", [](PersonalPreferences& p) { p.profileName = "小明"; }, input(true), "游客",
            "未配置 V-ARCHIVE 查分", std::nullopt },
        { "account with the default name", {}, input(false), "DJMAX 玩家", "未配置 V-ARCHIVE 查分", std::nullopt },
        { "account with an empty name", [](PersonalPreferences& p) { p.profileName = ""; }, input(false), "",
            "未配置 V-ARCHIVE 查分", std::nullopt },
        { "demo mode whatever the nickname",
            [](PersonalPreferences& p) {
                // Both values are set, so the expected status shows demo mode winning over a
                // usable nickname.
                p.demoMode = true;
                p.nickname = "Player";
            },
            input(false), "DJMAX 玩家", "演示模式", std::nullopt },
        { "a nickname of spaces", [](PersonalPreferences& p) { p.nickname = "   "; }, input(false), "DJMAX 玩家",
            "未配置 V-ARCHIVE 查分", std::nullopt },
        { "a nickname", [](PersonalPreferences& p) { p.nickname = " Player "; }, input(false), "DJMAX 玩家", " Player ",
            std::nullopt },
        { "an error without snapshots", {}, input(false, true, false), "DJMAX 玩家", "未配置 V-ARCHIVE 查分",
            "暂未取得成绩 · 可刷新或核对查分配置" },
        { "an error with snapshots", {}, input(false, true, true), "DJMAX 玩家", "未配置 V-ARCHIVE 查分",
            "刷新未完成 · 当前展示缓存成绩" },
    };
    for (const HeaderCase& c : cases) {
        const PersonalPreferences prefs = preferences(c.prefs);
        MyHeaderInput in = c.input;
        // Rebuilds the input with the case's own preferences and carries over every flag in the
        // same positional order.
        const MyHeaderInput real { prefs, in.guest, in.busy, in.failed, in.hasSnapshots, in.reduced, in.resumed };
        const MyHeader header = myHeader(real);
        EXPECT_EQ(header.name, c.expectedName) << c.name;
        EXPECT_EQ(header.status, c.expectedStatus) << c.name;
        EXPECT_EQ(header.errorNote, c.expectedNote) << c.name;
    }
}

struct RefreshCase {
    bool busy;
    bool reduced;
    bool resumed;
    bool enabled;
    const char* description;
    bool spinning;
};

TEST(MyHeader, TheRefreshTurnsOnlyWhileBusyInTheForegroundWithoutReducedMotion)
{
    const PersonalPreferences prefs = preferences();
    // The second row is the only one that spins. The first differs from it just in reduced and the
    // third just in resumed, so each flag alone stops the turning. Description and enabled state
    // follow busy and stay the same in all three.
    for (const RefreshCase& c : std::vector<RefreshCase> {
             { true, true, true, false, "刷新中", false },
             { true, false, true, false, "刷新中", true },
             { true, false, false, false, "刷新中", false },
             { false, false, true, true, "刷新成绩", false },
         }) {
        const MyHeader header = myHeader({ prefs, false, c.busy, false, false, c.reduced, c.resumed });
        EXPECT_EQ(header.refreshEnabled, c.enabled);
        EXPECT_EQ(header.refreshDescription, c.description);
        // The rows have no name, so the three flags are streamed to tell which one failed.
        EXPECT_EQ(header.spinning, c.spinning) << c.busy << c.reduced << c.resumed;
    }
}

TEST(MyItems, TheSameEightRowsInThreeKeyedGroupsAfterAHeaderWithoutKey)
{
    for (const bool demo : { false, true }) {
        const PersonalPreferences prefs = preferences([demo](PersonalPreferences& p) { p.demoMode = demo; });
        // The second value is the guest flag, so the second pass switches demo mode and guest
        // together. Neither may change the rows.
        const QList<design::KeyedItem> items = myItems(myHeader({ prefs, demo }));
        QStringList keys;
        QStringList routes;
        for (const design::KeyedItem& item : items) {
            keys.append(item.key);
            // Only a group card carries rows. They sit as a list in its payload, while every item,
            // card or not, adds its key above.
            if (item.kind == QStringLiteral("group-card")) {
                for (const QVariant& row : item.payload.toList()) {
                    routes.append(row.toMap().value(QStringLiteral("route")).toString() + QLatin1Char('=')
                        + row.toMap().value(QStringLiteral("title")).toString());
                }
            }
        }
        // The empty first key belongs to the header. After it each group gives a "menu-group:"
        // item and then its "menu:" card, so the order of this list is the order on the page.
        EXPECT_EQ(keys,
            (QStringList { QString(), QStringLiteral("menu-group:账号"), QStringLiteral("menu:账号"),
                QStringLiteral("menu-group:记录"), QStringLiteral("menu:记录"), QStringLiteral("menu-group:设置"),
                QStringLiteral("menu:设置") }));
        EXPECT_EQ(routes,
            (QStringList { QStringLiteral("account=账号中心"), QStringLiteral("connection=查分玩家"),
                QStringLiteral("favorites=收藏"), QStringLiteral("growth=成长记录"), QStringLiteral("stats=成绩统计"),
                QStringLiteral("theme=外观"), QStringLiteral("help=帮助"), QStringLiteral("about=关于") }));
    }
}

TEST(MyPageController, FollowsTheStateOpensRoutesAndOnlyAsksForAManualRefresh)
{
    PersonalHarness harness;
    MyPageController page;
    page.setScreen(harness.screen.get());
    // Needed for the spinning check below, because a page that is not resumed never turns its
    // refresh icon.
    page.setResumed(true);
    EXPECT_EQ(page.header().name, "DJMAX 玩家");
    page.setGuest(true);
    EXPECT_EQ(page.header().name, "游客");

    harness.backend->publish([](PersonalState& data) { data.busy = true; });
    // The published state reaches the screen through the event loop, so the header has to be
    // waited for. The setters on the page itself show at once.
    ASSERT_TRUE(pumpUntil([&] { return page.header().spinning; }));
    page.setReduced(true);
    EXPECT_FALSE(page.header().spinning);
    EXPECT_FALSE(page.header().refreshEnabled);

    // The published state is still busy, yet the request reaches the backend: refreshEnabled is
    // there for the button, and refresh() passes the call on regardless.
    page.refresh();
    EXPECT_EQ(harness.backend->manualRefreshes(), 1);
    page.open(QStringLiteral("connection"));
    EXPECT_EQ(harness.routes, (std::vector<QString> { QStringLiteral("connection") }));
    EXPECT_TRUE(harness.posted().empty()) << "the refresh button posts nothing itself";
}

// ---- Accent editor ----

TEST(AccentColor, ConvertsBetweenTheEditorsColourFormsAsItsTableSays)
{
    // Worked through for D8 DF EC, that is 216, 223, 236: brightness is 236/255 = 0.9255,
    // saturation (236-216)/236 = 0.0847, and with blue the largest the hue is 60 * (4 +
    // (216-223)/20) = 219.
    const Hsv start = hsvOf(0xD8DFEC);
    EXPECT_NEAR(start.hue, 219, 0.01);
    EXPECT_NEAR(start.saturation, 0.0847, 0.0001);
    EXPECT_NEAR(start.brightness, 0.9255, 0.0001);
    // The percentages are cut, not rounded: 8.47 gives 8 and 92.55 gives 92.
    EXPECT_EQ(squareDescription(start.saturation, start.brightness), "饱和度 8%，明度 92%");
    EXPECT_EQ(hexOf(start), "#D8DFEC");
    // Hue 360 and hue 0 are the same red, so the upper end of the hue range must not fall outside
    // the conversion.
    EXPECT_EQ(hexOf({ 360, 1, 1 }), "#FF0000");
    EXPECT_EQ(hexOf({ 0, 1, 1 }), "#FF0000");
    // Half of 255 is 127.5 and becomes 128, hex 80. Hex channels are rounded, unlike the
    // percentages in the description.
    EXPECT_EQ(hexOf({ 120, 1, 0.5F }), "#008000");
    // With saturation 0 the hue has no effect, so any hue gives white at full brightness.
    EXPECT_EQ(hexOf({ 200, 0, 1 }), "#FFFFFF");
    // Going to HSV and back must return the exact bytes, or opening and saving an untouched colour
    // would shift it. Black, white and the greyless extremes are included because hue or
    // saturation is degenerate or at its limit there.
    for (const std::uint32_t rgb : { 0x000000U, 0xFFFFFFU, 0x123456U, 0xABCDEFU, 0xFF00FFU, 0x10233FU }) {
        EXPECT_EQ(rgbOfHex(hexOf(hsvOf(rgb))), rgb) << std::hex << rgb;
    }
    // Saturation runs from left to right and brightness from bottom to top, so the top left corner
    // is saturation 0 and brightness 1.
    EXPECT_EQ(pickAt(0, 0, 300, 164), (SquarePick { 0, 1 }));
    // A drag may leave the square. Here x = -40 is held at 0 and y = 500 at the bottom edge, and
    // the next line does the same for the other two sides.
    EXPECT_EQ(pickAt(-40, 500, 300, 164), (SquarePick { 0, 0 }));
    EXPECT_EQ(pickAt(900, -3, 300, 164), (SquarePick { 1, 1 }));
    // With the divisor 1 the raw values are 5/1 = 5 and 1 - 5/1 = -4, which the clamp turns into 1
    // and 0.
    EXPECT_EQ(pickAt(5, 5, 0, 0), (SquarePick { 1, 0 })) << "a square without size divides by one";
    // 0.98 + 0.05 = 1.03 is held at 1, and below 0.02 - 0.05 = -0.03 is held at 0.
    EXPECT_FLOAT_EQ(stepped(0.98F, 0.05F), 1);
    EXPECT_FLOAT_EQ(stepped(0.02F, -0.05F), 0);
    EXPECT_EQ(squareDescription(0.999F, 0.0149F), "饱和度 99%，明度 1%") << "truncated, never rounded";
}

TEST(AccentEditor, StartsFromTheStoredColourOrTheDefault)
{
    PersonalHarness harness;
    // Five digits, a colour name and a doubled '#' all fall back to the default. The last row
    // shows that a usable stored value is taken and written in capitals.
    for (const auto& [stored, field] : std::vector<std::pair<QString, QString>> {
             { QString(), QStringLiteral("#D8DFEC") }, { QStringLiteral("#12345"), QStringLiteral("#D8DFEC") },
             { QStringLiteral("red"), QStringLiteral("#D8DFEC") },
             { QStringLiteral("##D8DFEC"), QStringLiteral("#D8DFEC") },
             { QStringLiteral("d8dfec"), QStringLiteral("#D8DFEC") },
             { QStringLiteral("#ff0000"), QStringLiteral("#FF0000") } }) {
        // Each row needs a new editor, because only the first setInitialHex call counts, as the
        // end of the loop body checks.
        AccentEditorController editor;
        editor.setScreen(harness.screen.get());
        editor.setInitialHex(stored);
        EXPECT_EQ(editor.hex(), field) << stored.toStdString();
        EXPECT_TRUE(editor.valid());
        editor.setInitialHex(QStringLiteral("#000000"));
        EXPECT_EQ(editor.hex(), field) << "a later stored colour does not reset the open editor";
    }
    AccentEditorController editor;
    // No screen is attached here: the starting colour and its description do not depend on one.
    editor.setInitialHex(QString());
    EXPECT_EQ(editor.description(), QStringLiteral("饱和度 8%，明度 92%"));
}

TEST(AccentEditor, TypedTextIsKeptAsTypedAndOnlyAUsableOneMovesTheColour)
{
    PersonalHarness harness;
    AccentEditorController editor;
    editor.setScreen(harness.screen.get());
    editor.setInitialHex(QStringLiteral("#D8DFEC"));
    editor.editHex(QStringLiteral("#abcdef"));
    // The field keeps the user's lower case, while colour() and preview() give the normalised
    // form.
    EXPECT_EQ(editor.hex(), QStringLiteral("#abcdef"));
    EXPECT_EQ(editor.colour(), QStringLiteral("#ABCDEF"));
    EXPECT_EQ(editor.preview(), QStringLiteral("#ABCDEF"));

    // Nine characters pass the length limit, but eight digits are not a six-digit colour. The text
    // stays in the field while applying is blocked.
    editor.editHex(QStringLiteral("#AABBCCDD"));
    EXPECT_FALSE(editor.valid());
    EXPECT_FALSE(editor.canApply());
    EXPECT_EQ(editor.hexHint(), QStringLiteral("请输入六位十六进制颜色，如 #D8DFEC"));
    EXPECT_EQ(editor.preview(), QStringLiteral("#ABCDEF")) << "the previews keep the controls' colour";

    editor.editHex(QStringLiteral("#123456789ABC"));
    EXPECT_EQ(editor.hex(), QStringLiteral("#12345678")) << "nine characters at most";
    // Exactly nine characters with the blanks, so nothing is cut, and the blanks around the colour
    // are ignored when it is judged.
    editor.editHex(QStringLiteral(" #abcdef "));
    EXPECT_TRUE(editor.valid());

    // The top left corner is saturation 0 and brightness 1, hence white. The pick below at the
    // bottom edge has brightness 0, hence black whatever its saturation of 0.5.
    editor.pick(0, 0, 300, 164);
    EXPECT_EQ(editor.hex(), QStringLiteral("#FFFFFF")) << "a control replaces what was typed";
    editor.pick(150, 164, 300, 164);
    EXPECT_EQ(editor.hex(), QStringLiteral("#000000"));
    // Starts close to both limits so that one step overshoots each: 1.03 and -0.03 must end at
    // exactly 1 and 0.
    editor.setHsv(0, 0.98, 0.02);
    editor.step(0.05, -0.05);
    EXPECT_DOUBLE_EQ(editor.saturation(), 1);
    EXPECT_DOUBLE_EQ(editor.brightness(), 0);
}

TEST(AccentEditor, ASaveStoresTheNormalisedColourAndClosesAFailureKeepsItOpenUntilAControlMoves)
{
    PersonalHarness harness;
    AccentEditorController editor;
    editor.setScreen(harness.screen.get());
    editor.setInitialHex(QStringLiteral("#D8DFEC"));
    int saved = 0;
    QObject::connect(&editor, &AccentEditorController::saved, [&] { ++saved; });

    // An injected failure serves a single write. The second apply() below succeeds without
    // anything being reset.
    harness.backend->failWrite = std::make_exception_ptr(core::Failure("disk full"));
    editor.editHex(QStringLiteral("d8dfec"));
    editor.apply();
    // Checked before the event loop runs: apply() marks the work busy at once, which also blocks a
    // second save.
    EXPECT_TRUE(editor.work()->busy());
    EXPECT_FALSE(editor.canApply());
    ASSERT_TRUE(pumpUntil([&] { return !editor.work()->busy(); }));
    EXPECT_EQ(editor.error(), QStringLiteral("保存失败，请重试"));
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(editor.hex(), QStringLiteral("d8dfec")) << "the editor keeps every value";

    editor.apply();
    // The old message stays until a control moves, so it cannot be used to tell that the new save
    // has started or succeeded.
    EXPECT_EQ(editor.error(), QStringLiteral("保存失败，请重试")) << "a new save does not clear the message";
    ASSERT_TRUE(pumpUntil([&] { return saved == 1; }));
    // The field holds "d8dfec" as typed, but what is written has the '#' and capitals.
    EXPECT_EQ(harness.backend->calls().back(), "customAccent:#D8DFEC");
    // Saving a custom colour also selects it. The state with the new accent is waited for
    // separately from the saved signal.
    ASSERT_TRUE(pumpUntil([&] { return harness.screen->state().preferences.accent == "custom"; }));

    // A logic_error is not a core::Failure, so besides the same wording for the user it is handed
    // to the handler that the harness counts.
    harness.backend->failWrite = std::make_exception_ptr(std::logic_error("internal"));
    editor.apply();
    ASSERT_TRUE(pumpUntil([&] { return !editor.work()->busy(); }));
    EXPECT_EQ(editor.error(), QStringLiteral("保存失败，请重试")) << "no exception's own text";
    EXPECT_EQ(harness.reported.load(), 1) << "the unexpected failure goes to the app's handler";
    // Moving a control is what clears the message.
    editor.step(0.05, 0);
    EXPECT_TRUE(editor.error().isEmpty());
}

// ---- Appearance ----

QVariantMap card(const AppearanceController& page, const QString& key)
{
    for (const design::KeyedItem& item : page.items()->items()) {
        if (item.key == key) {
            return item.payload.toMap();
        }
    }
    // An unknown key gives an empty map, so a missing card shows up as a failed comparison in the
    // caller.
    return {};
}

// Returns every selected value instead of the first, so a card with no mark or with two marks
// fails a comparison with one expected value.
QStringList marked(const QVariantMap& card)
{
    QStringList values;
    for (const QVariant& row : card.value(QStringLiteral("rows")).toList()) {
        if (row.toMap().value(QStringLiteral("selected")).toBool()) {
            values.append(row.toMap().value(QStringLiteral("value")).toString());
        }
    }
    return values;
}

TEST(Appearance, AFreshFileMarksTheDefaultsAndTheOsuRoomLeavesOutTheTitleLanguage)
{
    PersonalHarness harness;
    AppearanceController page;
    page.setScreen(harness.screen.get());
    QStringList keys;
    for (const design::KeyedItem& item : page.items()->items()) {
        keys.append(item.key);
    }
    EXPECT_EQ(keys,
        (QStringList { QStringLiteral("appearance-mode"), QStringLiteral("appearance-accent"),
            QStringLiteral("appearance-title-language"), QStringLiteral("appearance-effects") }));
    EXPECT_EQ(marked(card(page, QStringLiteral("appearance-mode"))), QStringList { QStringLiteral("system") });
    EXPECT_EQ(marked(card(page, QStringLiteral("appearance-accent"))), QStringList { QStringLiteral("silver") });
    EXPECT_EQ(marked(card(page, QStringLiteral("appearance-title-language"))), QStringList { QStringLiteral("ko") });
    // With no custom colour stored, the note is an invitation. Once one is stored the note shows
    // that text, as the next test checks.
    EXPECT_EQ(card(page, QStringLiteral("appearance-accent"))
                  .value(QStringLiteral("custom"))
                  .toMap()
                  .value(QStringLiteral("note")),
        QStringLiteral("选择自己的主题颜色"));
    // Effect rows carry "on" instead of "selected", so marked() cannot read them.
    for (const QVariant& effect :
        card(page, QStringLiteral("appearance-effects")).value(QStringLiteral("rows")).toList()) {
        EXPECT_TRUE(effect.toMap().value(QStringLiteral("on")).toBool());
    }

    // This placement has no value in its first member and both flags off. The page then has three
    // cards instead of four.
    PersonalHarness osu(FakePersonalBackend::initialData(), { std::nullopt, false, false });
    AppearanceController osuPage;
    osuPage.setScreen(osu.screen.get());
    EXPECT_EQ(osuPage.items()->rowCount(), 3);
}

TEST(Appearance, AStoredValueOutsideTheTablesMarksNothingAndAnUnusableCustomColourDrawsGold)
{
    PersonalState data = FakePersonalBackend::initialData();
    // The odd values go into the initial data, so the page meets them as already stored and not as
    // a choice made on it.
    data.preferences.appearance = "sepia";
    data.preferences.accent = "custom";
    data.preferences.customAccent = "red";
    PersonalHarness harness(data);
    AppearanceController page;
    page.setDark(false);
    page.setScreen(harness.screen.get());
    EXPECT_TRUE(marked(card(page, QStringLiteral("appearance-mode"))).isEmpty());
    const QVariantMap custom = card(page, QStringLiteral("appearance-accent")).value(QStringLiteral("custom")).toMap();
    // The mark follows the stored accent name alone, and the note repeats the stored text. Only
    // the swatch needs a real colour and so falls back.
    EXPECT_TRUE(custom.value(QStringLiteral("selected")).toBool());
    EXPECT_EQ(custom.value(QStringLiteral("note")), QStringLiteral("red"));
    // These strings put alpha first, as Qt writes them, so the leading ff is full opacity.
    EXPECT_EQ(custom.value(QStringLiteral("swatchFrom")), QStringLiteral("#ffedc04c"));
    EXPECT_EQ(custom.value(QStringLiteral("swatchTo")), QStringLiteral("#ff8a660a"));
}

TEST(Appearance, EachChoiceIsStoredAtOnceAndAFailedWriteSaysSoWhileTheOldChoiceStaysMarked)
{
    PersonalHarness harness;
    AppearanceController page;
    page.setScreen(harness.screen.get());

    page.choose(QStringLiteral("appearance"), QStringLiteral("dark"));
    // The mark comes from the stored state and not from the tap, so it moves only after the write
    // has come back.
    ASSERT_TRUE(pumpUntil([&] {
        return marked(card(page, QStringLiteral("appearance-mode"))) == QStringList { QStringLiteral("dark") };
    }));
    // Effects start switched on, so one toggle turns this one off.
    page.toggleEffect(QStringLiteral("glassFrost"));
    ASSERT_TRUE(pumpUntil([&] { return !harness.screen->state().preferences.glassFrost; }));
    EXPECT_TRUE(harness.screen->state().preferences.statusBlur) << "one effect never changes the other";

    harness.backend->failWrite = std::make_exception_ptr(core::IoError("No space left on device", false));
    page.choose(QStringLiteral("accent"), QStringLiteral("pink"));
    // Waiting for the message also proves that the write has failed by now, so the check below
    // does not run too early and pass by accident.
    EXPECT_EQ(harness.nextPosted(), std::optional<std::string>("设置未保存，请重试"));
    EXPECT_EQ(marked(card(page, QStringLiteral("appearance-accent"))), QStringList { QStringLiteral("silver") });
    EXPECT_EQ(harness.reported.load(), 0) << "an expected failure is only worded";

    // This exception's text holds a path. The posted message must stay the fixed wording, and
    // because the type is not an expected failure the handler is called as well.
    harness.backend->failWrite = std::make_exception_ptr(std::runtime_error("/var/lib/x: EIO"));
    page.toggleEffect(QStringLiteral("statusBlur"));
    EXPECT_EQ(harness.nextPosted(), std::optional<std::string>("设置未保存，请重试"));
    EXPECT_EQ(harness.reported.load(), 1);

    // Neither this call nor the next may write: the custom colour is stored through the editor,
    // and profileName is not a choice of this page.
    page.choose(QStringLiteral("accent"), QStringLiteral("custom"));
    page.choose(QStringLiteral("profileName"), QStringLiteral("x"));
    page.openCustomColor();
    EXPECT_TRUE(page.showCustomColor());
    // A real write after the two ignored ones. Once its result is stored, the call count below can
    // be read.
    page.choose(QStringLiteral("titleLanguage"), QStringLiteral("en"));
    ASSERT_TRUE(pumpUntil([&] { return harness.screen->state().preferences.titleLanguage == "en"; }));
    // The five are dark, glassFrost, pink, statusBlur and titleLanguage; the two writes that
    // failed are counted too.
    EXPECT_EQ(harness.backend->calls().size(), 5u) << "the custom row and foreign keys write nothing";
}

// ---- Connection ----

TEST(Connection, InDemoModeTheDemoNicknameIsReadyToSaveAndExitLandsOnTheScores)
{
    PersonalState data = FakePersonalBackend::initialData();
    data.preferences.demoMode = true;
    // The stored method is token, yet demo mode presents the nickname method with the demo
    // nickname filled in.
    data.preferences.method = "token";
    PersonalHarness harness(data);
    ConnectionController page;
    page.setScreen(harness.screen.get());
    EXPECT_EQ(page.method(), QStringLiteral("nickname"));
    EXPECT_EQ(page.nickname(), QStringLiteral("样例值308417"));
    EXPECT_TRUE(page.demo());
    EXPECT_TRUE(page.canSave());

    harness.backend->failExit = std::make_exception_ptr(core::Failure("database is locked"));
    page.exitDemo();
    // Read before the event loop runs, while leaving demo mode is still under way.
    EXPECT_FALSE(page.canSave()) << "one busy flag for both buttons";
    ASSERT_TRUE(pumpUntil([&] { return !page.exitWork()->busy(); }));
    EXPECT_EQ(page.error(), QStringLiteral("退出失败，请重试"));
    // The failure was used up by the first attempt, so this one goes through.
    page.exitDemo();
    ASSERT_TRUE(pumpUntil([&] { return !harness.tabs.empty(); }));
    EXPECT_EQ(harness.view.route(), QStringLiteral("home"));
    EXPECT_EQ(harness.view.tab(), 1);
    // The demo flag drops when the changed state arrives, which is waited for apart from the move
    // to the home route.
    ASSERT_TRUE(pumpUntil([&] { return !page.demo(); }));
}

TEST(Connection, OnlyTheSelectedMethodsTextCountsAndIsSentAsTyped)
{
    PersonalState data = FakePersonalBackend::initialData();
    data.preferences.method = "token";
    PersonalHarness harness(data);
    ConnectionController page;
    page.setScreen(harness.screen.get());
    EXPECT_EQ(page.method(), QStringLiteral("token"));
    EXPECT_TRUE(page.token().isEmpty()) << "the token never comes back from storage";
    EXPECT_FALSE(page.canSave());
    page.setNickname(QStringLiteral("Player"));
    EXPECT_FALSE(page.canSave()) << "the other method's text";
    // U+3000 is the ideographic space. It counts as blank like the ASCII spaces around it, so this
    // token is empty for the save check.
    page.setToken(QStringLiteral(" \u3000 "));
    EXPECT_FALSE(page.canSave());
    // Blanks only matter when nothing else is there. They are not trimmed, as the recorded
    // configure call shows further down.
    page.setToken(QStringLiteral(" abc "));
    EXPECT_TRUE(page.canSave());

    // The exception's own text must not reach the page, which shows its fixed message instead.
    harness.backend->failConfigure = std::make_exception_ptr(core::Failure("Keychain: org.freedesktop.secrets"));
    page.save();
    ASSERT_TRUE(pumpUntil([&] { return !page.saveWork()->busy(); }));
    EXPECT_EQ(page.error(), QStringLiteral("配置未保存"));
    EXPECT_EQ(page.token(), QStringLiteral(" abc ")) << "the typed token stays";
    // A failed save must not leave the page, or the user would lose the token just typed.
    EXPECT_TRUE(harness.routes.empty());

    page.save();
    ASSERT_TRUE(pumpUntil([&] { return !harness.tabs.empty(); }));
    EXPECT_EQ(harness.backend->calls().back(), "configure:token= abc ");
    // After a successful save the typed token is dropped from the page.
    EXPECT_TRUE(page.token().isEmpty());
    EXPECT_EQ(harness.view.route(), QStringLiteral("home"));
    EXPECT_EQ(harness.view.tab(), 1);
    EXPECT_EQ(page.error(), QStringLiteral("配置未保存")) << "kept until the page goes";
}

TEST(QueryIdentityFields, TheMethodPicksTheChipTheFieldAndTheNote)
{
    // The model needs no screen; everything it shows follows from the method string.
    QueryIdentityFieldsModel fields;
    fields.setMethod(QStringLiteral("token"));
    EXPECT_TRUE(fields.tokenSelected());
    EXPECT_EQ(fields.label(), QStringLiteral("用户查询 Token"));
    EXPECT_EQ(fields.note(), QStringLiteral("在 V-ARCHIVE My Page 生成"));
    fields.setMethod(QStringLiteral("nickname"));
    EXPECT_TRUE(fields.nicknameSelected());
    EXPECT_EQ(fields.label(), QStringLiteral("V-ARCHIVE 昵称"));
    EXPECT_TRUE(fields.note().isEmpty());
    // An empty method selects neither chip, but the label still falls back to the nickname's so
    // the field is never without one.
    fields.setMethod(QString());
    EXPECT_FALSE(fields.nicknameSelected() || fields.tokenSelected());
    EXPECT_EQ(fields.label(), QStringLiteral("V-ARCHIVE 昵称"));
}

TEST(IdentityStatus, ListsTheLinesOfTheQueriedPlayer)
{
    using Lines = std::vector<StatusLine>;
    // A nickname of blanks counts as none, and with the nickname method nothing is configured, so
    // the leading flag is false.
    EXPECT_EQ(identityStatusLines("   ", "nickname", std::nullopt),
        (IdentityStatusLines {
            false, Lines { { "尚未绑定", false }, { "填写V-ARCHIVE昵称或查询Token后保存", true } } }));
    // The token method alone makes the flag true, even without a nickname. With both, the
    // nickname's line comes before the token's.
    EXPECT_EQ(identityStatusLines("", "token", std::nullopt),
        (IdentityStatusLines { true, Lines { { "已配置Token；保持不变时无需重新填写", true } } }));
    EXPECT_EQ(identityStatusLines("Player", "token", std::nullopt),
        (IdentityStatusLines {
            true, Lines { { "已填写：Player", false }, { "已配置Token；保持不变时无需重新填写", true } } }));
    // A given status text replaces the usual lines in both places, so "Player" does not appear.
    EXPECT_EQ(identityStatusLines("Player", "nickname", std::string("演示模式")),
        (IdentityStatusLines { true, Lines { { "演示模式", false }, { "演示模式", true } } }));
}

// ---- Profile ----

TEST(ProfileForm, LimitsAndDerivedValues)
{
    // Lengths are counted in UTF-16 units: 31 + 2 = 33 is over 32. The emoji is dropped whole,
    // because keeping one of its two units would leave half a surrogate pair.
    const std::string name31 = std::string(31, 'a') + "\xF0\x9F\x8E\xB5"; // then a 2-unit emoji
    const std::string kept = profile_form::nameField(name31);
    EXPECT_EQ(kept, std::string(31, 'a'));
    EXPECT_EQ(profile_form::nameCounter(kept), "31/32");
    // Here 30 + 2 = 32 just fits, so the emoji stays and only the "b" is cut.
    EXPECT_EQ(profile_form::nameField(std::string(30, 'a') + "\xF0\x9F\x8E\xB5" + "b"),
        std::string(30, 'a') + "\xF0\x9F\x8E\xB5");
    EXPECT_EQ(profile_form::nameCounter("  名 "), "4/32") << "blanks count";
    // Only ASCII digits survive: the full-width 7 and 9 go along with the dash and the blanks.
    // That leaves 14 digits, of which the first 11 are kept.
    EXPECT_EQ(profile_form::qqField("12-34 56７8\xEF\xBC\x99 90123456"), "12345689012");
    // A name of blanks is saved as the default name. The line below shows that trimming also
    // removes U+3000.
    EXPECT_EQ(profile_form::nameToSave(" \t "), "DJMAX 玩家");
    EXPECT_EQ(profile_form::nameToSave("\u3000小明  "), "小明");
    // Empty is valid because the number is optional. Otherwise the length must be 5 to 11 and the
    // first digit not 0.
    for (const auto& [qq, valid] : std::vector<std::pair<const char*, bool>> {
             { "", true }, { "12345", true }, { "01234", false }, { "1234", false }, { "123456789012", false } }) {
        EXPECT_EQ(profile_form::qqValid(qq), valid) << qq;
    }
}

TEST(ProfileController, AnInvalidQqShowsItsRuleAndKeepsSaveOff)
{
    PersonalHarness harness;
    ProfileController page;
    page.setScreen(harness.screen.get());
    for (const char* qq : { "01234", "1234" }) {
        page.editQq(QString::fromUtf8(qq));
        EXPECT_FALSE(page.qqValid()) << qq;
        EXPECT_EQ(page.qqError(), QStringLiteral("QQ号为5～11位数字，首位不为0")) << qq;
        EXPECT_FALSE(page.canSave()) << qq;
    }
    // Empty is what is stored at the start, so the form is valid again but has nothing to save.
    page.editQq(QString());
    EXPECT_TRUE(page.qqValid());
    EXPECT_FALSE(page.canSave()) << "nothing changed";
    // The comparison with the stored name is made after trimming, so added blanks do not count as
    // a change.
    page.editName(QStringLiteral("  DJMAX 玩家  "));
    EXPECT_FALSE(page.canSave()) << "the stored name with blanks around it";
}

TEST(ProfileController, ANameOf31UnitsAndAnEmojiKeeps31)
{
    PersonalHarness harness;
    ProfileController page;
    page.setScreen(harness.screen.get());
    // Applies the 32-unit limit through the controller's QString: the emoji takes two units, so it
    // would end at 33 and is left out whole.
    page.editName(QString(31, QLatin1Char('a')) + QStringLiteral("\U0001F3B5"));
    EXPECT_EQ(page.name(), QString(31, QLatin1Char('a')));
    EXPECT_EQ(page.nameCounter(), QStringLiteral("31/32"));
}

TEST(ProfileController, AChangedQqDropsTheOldAvatarAndSaysWhenThatFailed)
{
    PersonalState data = FakePersonalBackend::initialData();
    // An old number must be stored, or there would be no avatar to forget when it changes.
    data.preferences.qq = "10001";
    PersonalHarness harness(data);
    ProfileController page;
    page.setScreen(harness.screen.get());
    page.toggleEditing();

    page.editName(QStringLiteral("小明"));
    page.save();
    ASSERT_TRUE(pumpUntil([&] { return page.message() == QStringLiteral("已保存"); }));
    // Both fields are written together, and since this is the last call, no forget call followed
    // it.
    EXPECT_EQ(harness.backend->calls().back(), "profile:小明|10001") << "an unchanged number keeps its avatar";

    // The profile write itself succeeds; only clearing the old avatar fails. That is reported as
    // saved with an addition, not as a failed save.
    harness.backend->forgetSucceeds = false;
    page.editQq(QStringLiteral("20002"));
    EXPECT_TRUE(page.message().isEmpty()) << "an edit clears the line";
    page.save();
    EXPECT_EQ(page.saveLabel(), QStringLiteral("保存中…"));
    EXPECT_FALSE(page.canSave());
    ASSERT_TRUE(pumpUntil([&] { return !page.message().isEmpty(); }));
    EXPECT_EQ(page.message(), QStringLiteral("已保存；旧头像缓存清理失败"));
    const std::vector<std::string> calls = harness.backend->calls();
    // The number forgotten is the old 10001, not the new 20002.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "forget:10001"), calls.end());
    EXPECT_TRUE(page.editing()) << "the form stays open";
    // Save turns off again once the stored number equals the field, which needs the new state to
    // arrive.
    ASSERT_TRUE(pumpUntil([&] { return !page.canSave(); }));

    harness.backend->failWrite = std::make_exception_ptr(core::InvalidArgument());
    page.editQq(QString());
    page.save();
    ASSERT_TRUE(pumpUntil([&] { return page.message() == QStringLiteral("保存失败，请重试"); }));
    // After the failed write the cleared field stays empty instead of jumping back to the stored
    // 20002.
    EXPECT_TRUE(page.qq().isEmpty());
}

TEST(ProfileController, AnUntouchedFieldFollowsAValueStoredElsewhere)
{
    PersonalHarness harness;
    ProfileController page;
    page.setScreen(harness.screen.get());
    // Editing only the number separates the two fields: the name stays untouched and may follow
    // the store.
    page.editQq(QStringLiteral("12345"));
    harness.backend->publish([](PersonalState& data) {
        // Forty units exceed the limit of 32, which applies to edits and not to names that arrive
        // from the store.
        data.preferences.profileName = std::string(40, 'n');
        data.preferences.qq = "99999";
    });
    ASSERT_TRUE(pumpUntil([&] { return page.storedName().size() == 40; }));
    EXPECT_EQ(page.name().size(), 40) << "a long name stored elsewhere shows in full";
    EXPECT_EQ(page.nameCounter(), QStringLiteral("40/32"));
    EXPECT_EQ(page.qq(), QStringLiteral("12345")) << "the edited field keeps the user's text";
    // Passing the same text back counts as an edit, so the limit now cuts 40 to 32.
    page.editName(page.name());
    EXPECT_EQ(page.name().size(), 32) << "until the next edit";
}

TEST(ProfileController, ASaveRunsToItsEndWhenThePageGoes)
{
    PersonalHarness harness;
    // Held by pointer so that the test can destroy the page in the middle of the save.
    auto page = std::make_unique<ProfileController>();
    page->setScreen(harness.screen.get());
    page->editName(QStringLiteral("走了"));
    // Holding the write keeps the save unfinished until the page is gone. Without it the save
    // could end first and the test would prove nothing.
    harness.backend->holdWrites = true;
    page->save();
    page.reset();
    harness.backend->holdWrites = false;
    // The stored state arrives before the work's end is delivered on Main: wait for both.
    ASSERT_TRUE(pumpUntil([&] { return harness.screen->state().preferences.profileName == "走了"; }));
    // The work belongs to the screen and not to the page, so it can still be observed and must
    // become idle.
    EXPECT_TRUE(pumpUntil([&] { return !harness.screen->profileWork()->busy(); }));
}

// ---- Links ----

TEST(PersonalLinks, OnlyWebAndMailAddressesLeaveAndAnythingElseSaysItCannotOpen)
{
    PersonalHarness harness;
    // A script, a local file, an empty address and one without a scheme. Each must give a message,
    // and the check after the loop shows that none reached the desktop.
    for (const char* url : { "javascript:alert(1)", "file:///etc/passwd", "", "v-archive.net/login" }) {
        harness.screen->links()->open(QString::fromUtf8(url));
        EXPECT_EQ(harness.nextPosted(), std::optional<std::string>("无法打开链接")) << url;
    }
    EXPECT_TRUE(harness.links.opened.empty());
    harness.screen->links()->open(harness.screen->signupUrl());
    harness.screen->links()->open(harness.screen->manualUrl());
    EXPECT_EQ(harness.links.opened,
        (std::vector<std::string> {
            "https://v-archive.example:8443/login", "https://v-archive.example:8443/info/manual/client" }));
    // The caption is the manual's address without its scheme; the port stays.
    EXPECT_EQ(harness.screen->manualCaption(), QStringLiteral("v-archive.example:8443/info/manual/client"));
    // Now the address is acceptable but the opening itself fails, and the user gets the same
    // message as for a rejected address.
    harness.links.refuse = true;
    harness.screen->links()->open(harness.screen->signupUrl());
    EXPECT_EQ(harness.nextPosted(), std::optional<std::string>("无法打开链接")) << "the desktop refused it";
}

} // namespace
} // namespace account::ui::personal::test
