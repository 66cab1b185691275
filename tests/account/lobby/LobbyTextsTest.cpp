#include "account/lobby/LobbyTexts.h"

#include "account/FieldReaders.h"
#include "account/lobby/LobbyForm.h"
#include "account/lobby/LobbyReaders.h"

#include "core/json/Parser.h"

#include <gtest/gtest.h>

namespace account::lobby {
namespace {

using core::json::parse;

TEST(LobbyReaders, readPrimitivesAndNeverFail)
{
    const core::json::Value room = parse(
        R"({"a":"x","n":12,"s":"34","f":12.5,"big":4294967296,"t":true,"T":"TRUE","no":"yes","nul":null,"o":{},"arr":[]})");
    struct Case {
        const char* key;
        const char* text;
        std::int32_t number;
        bool flag;
    };
    const Case cases[] = {
        { "a", "x", 0, false },
        { "n", "12", 12, false },
        { "s", "34", 34, false },
        { "f", "12.5", 0, false },
        { "big", "4294967296", 0, false },
        { "t", "true", 0, true },
        { "T", "TRUE", 0, true },
        { "no", "yes", 0, false },
        { "nul", "", 0, false },
        { "o", "", 0, false },
        { "arr", "", 0, false },
        { "missing", "", 0, false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lobbyText(room, c.key), c.text) << c.key;
        EXPECT_EQ(lobbyInt(room, c.key), c.number) << c.key;
        EXPECT_EQ(lobbyFlag(room, c.key), c.flag) << c.key;
    }
}

TEST(LobbyReaders, hostAndObjectsTolerateOtherKinds)
{
    EXPECT_EQ(lobbyHost(parse(R"({"host":"x"})")).toText(), "{}");
    EXPECT_EQ(lobbyHost(parse(R"({"host":{"id":"h"}})")).toText(), R"({"id":"h"})");
    const core::json::Value notAnArray = parse(R"({"members":{}})");
    EXPECT_TRUE(account::objectsIn(&notAnArray, "members").empty());
    const core::json::Value mixed = parse(R"({"members":[{"id":"a"},1,null,{"id":"b"}]})");
    EXPECT_EQ(account::objectsIn(&mixed, "members").size(), 2U);
}

// Asia/Shanghai whatever the device's zone (the suite runs under three).
TEST(LobbyTexts, expiryIsShanghaiTimeAndZeroForAnythingElse)
{
    const std::pair<const char*, const char*> cases[] = {
        { R"({"expires":1700000000})", "11-15 06:13" },
        { R"({"expires":"1700000000"})", "11-15 06:13" },
        { R"({})", "01-01 08:00" },
        { R"({"expires":null})", "01-01 08:00" },
        { R"({"expires":1.5})", "01-01 08:00" },
        { R"({"expires":{"at":1}})", "01-01 08:00" },
        { R"({"expires":99999999999999999})", "01-01 08:00" },
    };
    for (const auto& [room, text] : cases) {
        EXPECT_EQ(expiryText(parse(room)), text) << room;
    }
}

TEST(LobbyTexts, gameAndModeLabels)
{
    EXPECT_EQ(gameLabel("djmax"), "DJMAX");
    EXPECT_EQ(gameLabel("osu"), "osu!");
    EXPECT_EQ(gameLabel("other"), "osu!");
    EXPECT_EQ(modeLabel("any"), "不限模式");
    EXPECT_EQ(modeLabel("fruits"), "catch");
    EXPECT_EQ(modeLabel("mania"), "mania");
}

TEST(LobbyForm, newOsuRoomAndItsLargestCapacity)
{
    LobbyForm form = LobbyForm::creating("osu");
    EXPECT_EQ(form.mode(), "any");
    EXPECT_EQ(form.server(), "official");
    EXPECT_EQ(form.client(), "stable");
    EXPECT_EQ(form.capacityText(), "16");
    EXPECT_EQ(form.largestCapacity(), 16);
    form.setClient("lazer");
    EXPECT_EQ(form.largestCapacity(), 32);
    EXPECT_EQ(form.capacityLabel(), "约玩名额 2–32（包含房主）");
    EXPECT_EQ(form.capacityText(), "16");
    form.setServer("veyra");
    EXPECT_EQ(form.largestCapacity(), 16);

    LobbyForm djmax = LobbyForm::creating("djmax");
    EXPECT_EQ(djmax.server(), "steam");
    EXPECT_EQ(djmax.client(), "respect-v");
    EXPECT_EQ(djmax.capacityText(), "7");
    EXPECT_EQ(djmax.capacityLabel(), "约玩名额 2–7（包含房主）");
}

TEST(LobbyForm, choosingTheSameGameResetsItsDefaults)
{
    LobbyForm form = LobbyForm::creating("osu");
    form.setMode("mania");
    form.setClient("lazer");
    form.setCapacityText("20");
    form.setTitle("标题");
    form.chooseGame("osu");
    EXPECT_EQ(form.mode(), "any");
    EXPECT_EQ(form.client(), "stable");
    EXPECT_EQ(form.capacityText(), "16");
    EXPECT_EQ(form.title(), "标题");
}

TEST(LobbyForm, capacityKeepsDigitsOfAnyScript)
{
    struct Case {
        const char* typed;
        const char* kept;
        std::optional<std::int32_t> value;
        bool valid;
    };
    const Case cases[] = {
        { "07", "07", 7, true }, { "１２", "１２", 12, true }, { "٣", "٣", 3, true },
        { "𝟖", "𝟖", 8, true }, // a digit outside the BMP, two UTF-16 units
        { "0", "0", 0, false }, { "1", "1", 1, false }, { "", "", std::nullopt, false }, { "a5b", "5", 5, true },
        { "123", "12", 12, true }, { "17", "17", 17, false }, // above 16 for osu! stable
    };
    for (const Case& c : cases) {
        LobbyForm form = LobbyForm::creating("osu");
        form.setTitle("t");
        form.setGameRoom("r");
        form.setCapacityText(c.typed);
        EXPECT_EQ(form.capacityText(), c.kept) << c.typed;
        EXPECT_EQ(form.capacity(), c.value) << c.typed;
        const std::optional<core::json::Value> body = form.submit();
        EXPECT_EQ(body.has_value(), c.valid) << c.typed;
        EXPECT_EQ(form.validation().value_or(""), c.valid ? "" : std::string(kInvalidForm)) << c.typed;
    }
}

TEST(LobbyForm, limitsNeverSplitASurrogatePair)
{
    const std::string emoji = "😀"; // two UTF-16 units
    LobbyForm form = LobbyForm::creating("djmax");
    form.setTitle(std::string(59, 'a') + emoji);
    EXPECT_EQ(form.title(), std::string(59, 'a'));
    form.setGameRoom(std::string(119, 'b') + emoji);
    EXPECT_EQ(form.gameRoom(), std::string(119, 'b'));
    form.setPassword(std::string(63, 'c') + emoji);
    EXPECT_EQ(form.password(), std::string(63, 'c'));
    form.setNote(std::string(599, 'd') + emoji + "e");
    EXPECT_EQ(form.note(), std::string(599, 'd'));
    form.setNote(std::string(598, 'd') + emoji + "e");
    EXPECT_EQ(form.note(), std::string(598, 'd') + emoji);
}

TEST(LobbyForm, bodyTrimsAndKeepsTheFieldOrder)
{
    LobbyForm form = LobbyForm::creating("djmax");
    form.setTitle("   ");
    form.setGameRoom("room");
    EXPECT_FALSE(form.submit());
    form.setTitle("\u3000 一起打 \t");
    form.setGameRoom(" 房间 ");
    form.setNote("  ");
    form.setPassword(" pw ");
    const std::optional<core::json::Value> body = form.submit();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->toText(),
        R"({"game":"djmax","mode":"any","server":"steam","client":"respect-v","title":"一起打","game_room":"房间",)"
        R"("capacity":7,"note":"","password":"pw"})");
    EXPECT_FALSE(form.validation());
}

// The message of a refused check stays while the input still fails it and goes with the edit that
// makes it pass.
TEST(LobbyForm, theValidationMessageGoesOnceTheInputPasses)
{
    LobbyForm form = LobbyForm::creating("osu");
    EXPECT_FALSE(form.submit());
    ASSERT_EQ(form.validation(), std::string(kInvalidForm));
    form.setTitle("一起打");
    form.setCapacityText("20");
    EXPECT_EQ(form.validation(), std::string(kInvalidForm)) << "no game room yet, and 20 is above 16";
    form.setGameRoom("房间");
    EXPECT_EQ(form.validation(), std::string(kInvalidForm)) << "still above 16";
    form.setClient("lazer");
    EXPECT_FALSE(form.validation()) << "lazer on the official server takes 32";
    form.setClient("stable");
    EXPECT_FALSE(form.validation()) << "only a submit sets the message again";
}

TEST(LobbyForm, editingReadsTheLoadedRoomOnce)
{
    const core::json::Value room = parse(R"({"game":"osu","mode":"mania","server":"veyra","client":"lazer",)"
                                         R"("title":"T","game_room":"G","note":"N","password":"P","revision":5})");
    const LobbyForm form = LobbyForm::editing(&room, "djmax");
    EXPECT_TRUE(form.isEditing());
    EXPECT_EQ(form.game(), "osu");
    EXPECT_EQ(form.server(), "veyra");
    EXPECT_EQ(form.capacityText(), "0"); // no "capacity": must be changed before saving
    EXPECT_EQ(form.revision(), 5);
    const LobbyForm unloaded = LobbyForm::editing(nullptr, "djmax");
    EXPECT_EQ(unloaded.game(), "djmax");
    EXPECT_FALSE(unloaded.revision());
}

} // namespace
} // namespace account::lobby
