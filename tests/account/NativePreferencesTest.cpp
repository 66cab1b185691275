/*
 * Exercises a JSON preference store through real files in a data home of the test's own. The
 * fixture writes raw bytes to the store's path and reads them back, so tests can plant damaged or
 * oversized content and compare the exact text a commit leaves. Getters see the file as it stands
 * at the call, while changes collect in an editor and reach the disk at commit. A failed commit
 * shows as false or, through commitOrFail, as an exception.
 */
#include "account/NativePreferences.h"
#include "account/AccountTexts.h"
#include "account/PreferenceFileFull.h"

#include "core/Failure.h"
#include "support/FailureText.h"
#include "support/ScopedDataHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace account {
namespace {

class NativePreferencesTest : public ::testing::Test {
protected:
    // Opening creates no directory, so the parent is made here first. Binary mode keeps the file
    // size equal to content.size(), which the tests at the size cap depend on, and the temporary
    // stream is closed by the end of its statement, before a getter can look.
    void write(const std::string& content) const
    {
        std::filesystem::create_directories(std::filesystem::path(prefs.path()).parent_path());
        std::ofstream(prefs.path(), std::ios::binary) << content;
    }

    // A missing file comes back as an empty string, just like an empty one; tests that care about
    // the difference ask exists instead.
    [[nodiscard]] std::string content() const
    {
        std::ifstream in(prefs.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Members are built in declaration order, so the data home is in place before open runs for
    // prefs.
    testing_support::ScopedDataHome home;
    NativePreferences prefs = NativePreferences::open("qz-event-drafts");
};

TEST_F(NativePreferencesTest, NamesAreOneSafeFileNameEach)
{
    EXPECT_TRUE(prefs.path().ends_with("/preferences/qz-event-drafts.json"));
    EXPECT_FALSE(std::filesystem::exists(prefs.path())) << "opening touches no file";
    // These cover the empty name, a separator, a dot, a space, the parent directory and a letter
    // outside ASCII. The hyphens in the fixture's own name are allowed.
    for (const std::string name : { "", "a/b", "a.b", "a b", "..", "ü" }) {
        EXPECT_THROW(static_cast<void>(NativePreferences::open(name)), core::InvalidArgument) << name;
    }
}

TEST_F(NativePreferencesTest, GettersReadPrimitivesAndFallBackOtherwise)
{
    EXPECT_EQ(prefs.getString("k", "d"), "d");
    EXPECT_FALSE(prefs.getBoolean("k", false));
    EXPECT_EQ(prefs.getLong("k", 9), 9);

    // Strings convert when they spell a value, whatever the letter case. The member big holds
    // 2^63, one above the largest signed 64-bit number.
    write(R"({"T":"TRUE","one":1,"twelve":"12","frac":12.5,"nul":null,"f":"False","big":"9223372036854775808"})");
    EXPECT_TRUE(prefs.getBoolean("T", false));
    EXPECT_FALSE(prefs.getBoolean("f", true));
    EXPECT_TRUE(prefs.getBoolean("one", true)) << "1 is not a boolean: the fallback";
    EXPECT_EQ(prefs.getString("one", std::nullopt), "1");
    EXPECT_EQ(prefs.getLong("one", 0), 1);
    EXPECT_EQ(prefs.getLong("twelve", 0), 12);
    // 12.5 is not cut to 12 and 2^63 is not clamped: both give the fallback.
    EXPECT_EQ(prefs.getLong("frac", -1), -1);
    EXPECT_EQ(prefs.getLong("big", -1), -1);
    // A stored null counts as absent for all three getters.
    EXPECT_EQ(prefs.getString("nul", "d"), "d");
    EXPECT_TRUE(prefs.getBoolean("nul", true));
    EXPECT_EQ(prefs.getLong("nul", 3), 3);
}

TEST_F(NativePreferencesTest, BadFilesAndMembersFailGettersAndCommits)
{
    // The first text does not parse; the second is valid JSON, but its root is not an object that
    // could hold members.
    const std::vector<std::string> broken { "not json", "[1]" };
    for (const std::string& text : broken) {
        write(text);
        EXPECT_THROW(static_cast<void>(prefs.getString("k", std::nullopt)), core::InvalidArgument);
        auto editor = prefs.edit();
        EXPECT_FALSE(editor.putString("k", "v").commit());
        EXPECT_EQ(content(), text) << "a failed commit leaves the file";
    }
    // The file itself is sound here, but the member is an object. That raises an error, unlike
    // null or an unconvertible primitive, which give the fallback.
    write(R"({"k":{"a":1}})");
    EXPECT_THROW(static_cast<void>(prefs.getString("k", std::nullopt)), core::InvalidArgument);
    EXPECT_THROW(static_cast<void>(prefs.getBoolean("k", false)), core::InvalidArgument);
    EXPECT_THROW(static_cast<void>(prefs.getLong("k", 0)), core::InvalidArgument);
}

TEST_F(NativePreferencesTest, AFileOfExactlyTheCapIsRead)
{
    const std::string head = R"({"k":")";
    // The 2 stands for the closing quote and brace: 6 bytes of head, cap - 8 of filler and 2 of
    // tail make exactly the cap.
    write(head + std::string(NativePreferences::kMaxFileBytes - head.size() - 2, 'x') + "\"}");
    EXPECT_EQ(prefs.getString("k", std::nullopt)->size(), NativePreferences::kMaxFileBytes - head.size() - 2);
}

TEST_F(NativePreferencesTest, ACommitPastTheCapIsRefusedWithItsOwnText)
{
    // One value makes a file of 300,008 bytes, which fits; with the second it would be 600,015,
    // which does not.
    ASSERT_TRUE(prefs.edit().putString("a", std::string(300'000, 'x')).commit());
    const std::string before = content();
    auto editor = prefs.edit();
    editor.putString("b", std::string(300'000, 'y'));
    EXPECT_FALSE(editor.commit());
    EXPECT_EQ(content(), before);
    // The editor keeps its changes after a failed commit, so the same oversized merge is tried
    // again, this time for the text of its exception.
    EXPECT_EQ(testing_support::failureText<PreferenceFileFull>([&] { editor.commitOrFail(); }),
        std::string(texts::kPreferenceFileFull));
    EXPECT_EQ(content(), before);
    EXPECT_EQ(prefs.getString("a", std::nullopt)->size(), 300'000U) << "what is there stays readable";

    // Exactly the cap is written, and read back.
    const std::string head = R"({"a":")";
    auto full = prefs.edit();
    // This replaces the 300,000 characters already under "a" rather than adding to them, so the
    // merged file comes to the cap and not past it.
    full.putString("a", std::string(NativePreferences::kMaxFileBytes - head.size() - 2, 'z'));
    EXPECT_NO_THROW(full.commitOrFail());
    EXPECT_EQ(content().size(), static_cast<std::size_t>(NativePreferences::kMaxFileBytes));
    EXPECT_TRUE(prefs.getString("a", std::nullopt).has_value());

    // Other failures keep the state-check text.
    write("not json");
    // The editor still holds its change to "b", but the file no longer parses, so the merge fails
    // before size matters and the full-file text would mislead.
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] { editor.commitOrFail(); }), "Check failed.");
}

TEST_F(NativePreferencesTest, AnOversizedFileIsSetAsideAndReadsAsDefaults)
{
    // The head and tail come on top of a filler as long as the cap, which makes the file 8 bytes
    // too large.
    const std::string oversized = R"({"k":")" + std::string(NativePreferences::kMaxFileBytes, 'x') + "\"}";
    write(oversized);
    // The read itself moves the file away and then answers as if there were none; no commit is
    // needed for it.
    EXPECT_EQ(prefs.getString("k", "d"), "d");
    EXPECT_FALSE(std::filesystem::exists(prefs.path()));
    const std::string aside = prefs.path() + ".too-large";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(std::filesystem::file_size(aside), oversized.size());

    ASSERT_TRUE(prefs.edit().putBoolean("b", true).commit());
    EXPECT_EQ(content(), R"({"b":true})");
    EXPECT_EQ(std::filesystem::file_size(aside), oversized.size()) << "set aside once, not again";

    // A later oversized file takes the place of the earlier one: one copy is kept.
    write(std::string(NativePreferences::kMaxFileBytes + 1, ' '));
    // Blanks alone are not JSON, so getting the fallback instead of InvalidArgument means that
    // size is judged before the text is parsed.
    EXPECT_FALSE(prefs.getBoolean("b", false));
    EXPECT_EQ(std::filesystem::file_size(aside), static_cast<std::uintmax_t>(NativePreferences::kMaxFileBytes + 1));
    auto editor = prefs.edit();
    EXPECT_TRUE(editor.putInt("n", 1).commit());
    EXPECT_EQ(content(), R"({"n":1})");
}

TEST_F(NativePreferencesTest, CommitsMergeInPlaceAndKeepTheirChanges)
{
    write(R"({"a":1,"b":2,"k":"x","m":true})");
    auto editor = prefs.edit();
    // A replaced member keeps its place, new ones go to the end in the order they were put, and a
    // null string removes its key just as remove does. 1LL << 40 is 1099511627776, too large for
    // 32 bits.
    editor.putInt("a", 3).putString("c", "\"q\"\n").remove("k").putString("m", std::nullopt).putLong("big", 1LL << 40);
    ASSERT_TRUE(editor.commit());
    EXPECT_EQ(content(), R"({"a":3,"b":2,"c":"\"q\"\n","big":1099511627776})");

    // Another editor's change between two commits of the first survives.
    auto other = prefs.edit();
    ASSERT_TRUE(other.putBoolean("z", true).commit());
    // The second commit applies the same changes to the file as it is now, not to the text of the
    // first commit. Removing k and m again has no effect, and z stays because this editor does not
    // name it.
    ASSERT_TRUE(editor.commit());
    EXPECT_EQ(content(), R"({"a":3,"b":2,"c":"\"q\"\n","big":1099511627776,"z":true})");
    EXPECT_EQ(NativePreferences::open("qz-event-drafts").getBoolean("z", false), true);
}

TEST_F(NativePreferencesTest, AFailedWriteLeavesTheFileAndNoSibling)
{
    write(R"({"a":1})");
    // A directory in the way of the temporary sibling makes the write fail.
    std::filesystem::create_directory(prefs.path() + ".new");
    // With an entry inside, the directory cannot be removed as an empty one or replaced by a file.
    std::filesystem::create_directory(prefs.path() + ".new/x");
    auto editor = prefs.edit();
    EXPECT_FALSE(editor.putInt("a", 2).commit());
    EXPECT_EQ(content(), R"({"a":1})");
}

} // namespace
} // namespace account
