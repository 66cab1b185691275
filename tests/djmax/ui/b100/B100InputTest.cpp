#include "djmax/ui/b100/B100InputBuilder.h"

#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "djmax/data/AppData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace djmax::ui {
namespace {

constexpr std::string_view kBase = "https://archive.example/";

Record record(std::int32_t title, double power, bool fresh, std::string pattern = "MX")
{
    Record r;
    r.title = title;
    r.pattern = std::move(pattern);
    r.level = 12;
    r.score = 99.5;
    r.djpower = power;
    r.newTab = fresh;
    return r;
}

AppData dataWith(std::vector<Record> records, bool withClass = true)
{
    AppData data;
    Snapshot snapshot;
    snapshot.scores.userNo = 77;
    snapshot.scores.nickname = "玩家";
    snapshot.scores.records = std::move(records);
    snapshot.queriedAt = 1'700'000'000'000;
    if (withClass) {
        DjClass djClass;
        djClass.djPowerSum = 9000.5;
        djClass.djPowerConversion = 8123.25;
        djClass.djClass = "PRO DJ II";
        snapshot.djClass = djClass;
    }
    data.snapshots.emplace(4, snapshot);
    Catalog catalog;
    catalog.songs = { Song { 1, "One", "", "R", false, {} }, Song { 2, "Two", "", "P1", false, {} },
        Song { 3, "Three", "", "R", false, {} } };
    catalog.packs = { Pack { "R", "RESPECT", std::nullopt }, Pack { "P1", "PORTABLE 1", std::nullopt } };
    data.catalog = catalog;
    ResourceData resources;
    resources.packs.insertOrAssign("P1", PackLook { { "#111111" } });
    resources.packs.insertOrAssign("UNUSED", PackLook { { "#222222" } });
    resources.packs.insertOrAssign("R", PackLook { { "#333333" } });
    data.resources = resources;
    data.preferences.qq = "12345";
    return data;
}

void expectFailure(const AppData& data, const std::string& message)
{
    try {
        (void)b100Input(data, 4, kBase);
        ADD_FAILURE() << "built an input";
    } catch (const core::Failure& failure) {
        EXPECT_EQ(failure.message(), message);
    }
}

TEST(B100Input, RefusesMissingIncompleteAndEmptyBoards)
{
    expectFailure(AppData {}, "请先获取当前键数的成绩");
    EXPECT_THROW((void)b100Input(AppData {}, 4, kBase), core::InvalidState);
    expectFailure(dataWith({}), "当前没有可生成的B100成绩");

    // One record without its NEW flag fails the build, even one too weak for the board.
    std::vector<Record> records;
    for (int i = 0; i < 80; ++i) {
        records.push_back(record(1, 100 + i, false));
    }
    records.push_back(record(2, 1, false));
    records.back().newTab.reset();
    expectFailure(dataWith(records), "成绩分组资料不完整，请刷新成绩后重试");
    records.back().newTab = false;
    records.back().djpower.reset();
    expectFailure(dataWith(records), "成绩分组资料不完整，请刷新成绩后重试");
    EXPECT_THROW((void)b100Input(dataWith(records), 4, kBase), core::InvalidArgument);
}

TEST(B100Input, TakesTheBoardPlayerClassAndUsedLooks)
{
    std::vector<Record> records;
    for (int i = 0; i < 45; ++i) {
        records.push_back(record(i % 2 == 0 ? 2 : 3, 200 - i, false));
    }
    records.push_back(record(1, std::numeric_limits<double>::infinity(), false));
    records.push_back(record(1, std::nan(""), true));
    const B100Input input = b100Input(dataWith(records), 4, kBase);
    EXPECT_EQ(input.user, 77);
    EXPECT_EQ(input.name, "玩家");
    EXPECT_EQ(input.mode, 4);
    EXPECT_EQ(input.queriedAt, 1'700'000'000'000);
    EXPECT_EQ(input.conversion, 8123.25);
    EXPECT_EQ(input.contribution, 9000.5);
    EXPECT_EQ(input.klass, "PRO DJ II");
    EXPECT_EQ(input.basic.size(), 45U) << "non-finite DJ POWER stays off the board";
    EXPECT_TRUE(input.fresh.empty());
    EXPECT_EQ(input.basic.front().record.djpower, 200);
    EXPECT_EQ(input.qq, "12345");
    // The resources' order, each used pack once, none unused.
    ASSERT_EQ(input.looks.size(), 2U);
    EXPECT_EQ(input.looks.begin()->first, "P1");
    EXPECT_EQ(std::next(input.looks.begin())->first, "R");

    const B100Input classless = b100Input(dataWith({ record(1, 10, true) }, false), 4, kBase);
    EXPECT_EQ(classless.conversion, std::nullopt);
    EXPECT_EQ(classless.contribution, std::nullopt);
    EXPECT_EQ(classless.klass, "");
    EXPECT_EQ(classless.fresh.size(), 1U);
}

TEST(B100Input, JsonKeepsKeyOrderLeavesOutAbsentsAndReadsBack)
{
    B100Input input = b100Input(dataWith({ record(1, 10, true) }, false), 4, kBase);
    input.qq = "";
    const std::string json = b100InputJson(input);
    EXPECT_EQ(json.find("\"conversion\""), std::string::npos);
    EXPECT_EQ(json.find("\"contribution\""), std::string::npos);
    EXPECT_EQ(json.find("\"qq\""), std::string::npos);
    EXPECT_EQ(json.rfind(
                  "{\"user\":77,\"name\":\"玩家\",\"mode\":4,\"queriedAt\":1700000000000,\"klass\":\"\",\"demo\":false,"
                  "\"basic\":[],\"fresh\":[{\"record\":",
                  0),
        0U)
        << json;
    EXPECT_EQ(b100InputFromJson(json), input);

    input.qq = "99999";
    input.conversion = 12.5;
    EXPECT_EQ(b100InputFromJson(b100InputJson(input)), input);
    B100Input other = input;
    other.qq = "88888";
    EXPECT_NE(other, input);
}

TEST(B100Input, ReadingNamesEveryMissingKey)
{
    try {
        (void)b100InputFromJson(R"({"name":"x","queriedAt":1,"demo":false,"basic":[],"looks":{},"extra":1})");
        FAIL() << "read an incomplete input";
    } catch (const core::json::JsonError& error) {
        const std::string text = error.what();
        for (const char* key : { "user", "mode", "klass", "fresh" }) {
            EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
        }
    }
    const B100Input read = b100InputFromJson(
        R"({"fresh":[],"basic":[],"looks":{},"demo":true,"klass":"","queriedAt":5,"mode":6,"name":"n","user":3,"conversion":null})");
    EXPECT_EQ(read.qq, "");
    EXPECT_EQ(read.conversion, std::nullopt);
    EXPECT_TRUE(read.demo);
}

} // namespace
} // namespace djmax::ui
