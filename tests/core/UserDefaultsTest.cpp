#include "core/UserDefaults.h"

#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace core {
namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    [[nodiscard]] std::string path() const { return (directory_ / "user-defaults.json").string(); }
    [[nodiscard]] std::string stored() const { return textOf(AtomicDataFile(path()).read()); }

    testing_support::TempDir directory_;
};

TEST_F(UserDefaultsTest, AbsentKeysReadAsTheirZeroValue)
{
    UserDefaults defaults(path());
    EXPECT_FALSE(defaults.boolValue("a"));
    EXPECT_EQ(defaults.integer("a"), std::nullopt);
    EXPECT_EQ(defaults.stringArray("a"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(UserDefaultsTest, EveryChangeIsWrittenWholeAndReadByTheNextProcess)
{
    {
        UserDefaults defaults(path());
        defaults.setBool("clear-pass-reminders.enabled", true);
        defaults.setInteger("clear-pass-reminders.endedSeason", 7);
        defaults.setStringArray("clear-pass-reminders.planned", { "a", "b" });
        defaults.setInteger("clear-pass-reminders.endedSeason", 8);
    }
    EXPECT_EQ(stored(),
        R"({"clear-pass-reminders.enabled":true,"clear-pass-reminders.endedSeason":8,"clear-pass-reminders.planned":["a","b"]})");
    EXPECT_FALSE(std::filesystem::exists(path() + ".new"));
    UserDefaults again(path());
    EXPECT_TRUE(again.boolValue("clear-pass-reminders.enabled"));
    EXPECT_EQ(again.integer("clear-pass-reminders.endedSeason"), 8);
    EXPECT_EQ(again.stringArray("clear-pass-reminders.planned"), (std::vector<std::string> { "a", "b" }));
}

TEST_F(UserDefaultsTest, ValuesOfAnotherKindReadAsAbsent)
{
    AtomicDataFile(path()).write(bytesOf(R"({"b":1,"i":"5","f":1.5,"a":["x",2,"y"],"s":"t"})"));
    UserDefaults defaults(path());
    EXPECT_FALSE(defaults.boolValue("b"));
    EXPECT_EQ(defaults.integer("i"), std::nullopt);
    EXPECT_EQ(defaults.integer("f"), std::nullopt);
    EXPECT_EQ(defaults.stringArray("a"), (std::vector<std::string> { "x", "y" }));
    EXPECT_EQ(defaults.stringArray("s"), std::nullopt);
}

TEST_F(UserDefaultsTest, ADamagedFileStartsEmptyAndIsReplacedByTheNextChange)
{
    for (const std::string damaged : { "{", "[1]", "\xff\xfe" }) {
        AtomicDataFile(path()).write(bytesOf(damaged));
        UserDefaults defaults(path());
        EXPECT_FALSE(defaults.boolValue("x"));
        defaults.setBool("x", true);
        EXPECT_EQ(stored(), R"({"x":true})");
    }
}

TEST_F(UserDefaultsTest, AFailedWriteReachesTheCallerAndKeepsTheChangeInMemory)
{
    std::filesystem::create_directories(path() + "/blocked");
    UserDefaults defaults(path());
    EXPECT_THROW(defaults.setBool("x", true), IoError);
    EXPECT_TRUE(defaults.boolValue("x"));
}

} // namespace
} // namespace core
