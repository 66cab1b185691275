/*
 * Checks that the shipped resource directory and the code agree on its files: drawables, icons,
 * licence texts and class styles. Most tests read through the shared root from shippedRoot(),
 * partly by way of bundledText(), while a fake root supplies bytes that no shipped file needs to
 * contain. The rest covers how file names are resolved and how the environment selects the
 * directory. The environment test changes state of the whole process and must put it back.
 */
#include "djmax/data/BundledText.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/Drawables.h"

#include "FakeResourceRoot.h"

#include "core/Failure.h"
#include "core/json/Parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace djmax {
namespace {

const DirectoryResourceRoot& shippedRoot()
{
    static const DirectoryResourceRoot root(SCORVANE_SOURCE_DIR "/resources");
    return root;
}

TEST(ShippedFilesTest, EveryDrawableTheCodeNamesIsShipped)
{
    // Filled by the first loop and used by the second, so the comparison runs both ways: from code
    // to files, then from files to code.
    std::set<std::string> names;
    for (const DrawableResource* drawable : drawables::ALL) {
        EXPECT_TRUE(names.insert(std::string(drawable->name)).second) << drawable->name;
        EXPECT_TRUE(std::filesystem::is_regular_file(shippedRoot().pathOf(drawable->path()))) << drawable->path();
        EXPECT_FALSE(shippedRoot().read(drawable->path()).empty()) << drawable->path();
    }
    // Nothing lies in drawable/ that no accessor reaches.
    for (const auto& entry : std::filesystem::directory_iterator(shippedRoot().pathOf("drawable"))) {
        // stem() drops the extension, so class_prodj_1.png is looked up as class_prodj_1.
        EXPECT_TRUE(names.contains(entry.path().stem().string())) << entry.path();
    }
}

TEST(ShippedFilesTest, DrawablesKnowTheirIdentityAndFile)
{
    EXPECT_EQ(drawables::class_prodj_1.id(), "drawable:class_prodj_1");
    EXPECT_EQ(drawables::class_prodj_1.path(), "drawable/class_prodj_1.png");
    EXPECT_EQ(drawables::card_djmax_keyart.path(), "drawable/card_djmax_keyart.webp");
    for (const DrawableResource* vector :
        { &drawables::bilibili_vector, &drawables::ic_pass_notice, &drawables::youtube_vector }) {
        EXPECT_EQ(vector->extension, ".xml") << vector->name;
    }
    // Compares addresses, so ALL must refer to the named object itself and must begin with this
    // one.
    EXPECT_EQ(drawables::ALL.front(), &drawables::achievement_mc);
}

TEST(ShippedFilesTest, BundledTextReadsWholeFilesBelowTheResourceDirectory)
{
    std::ifstream songs(shippedRoot().pathOf("songs.json"), std::ios::binary);
    // The extra parentheses around the first iterator matter: without them the line would declare
    // a function instead of a string.
    const std::string onDisk((std::istreambuf_iterator<char>(songs)), std::istreambuf_iterator<char>());
    // bundledText() replaces malformed UTF-8, so equality with the raw bytes also requires the
    // file to be well formed.
    EXPECT_EQ(bundledText(shippedRoot(), "songs.json"), onDisk);
    EXPECT_THAT(bundledText(shippedRoot(), "licenses/Apache-2.0.txt"), testing::HasSubstr("Apache License"));
}

TEST(ShippedFilesTest, AMissingFileFailsWithItsPath)
{
    // Some of these names exist on disk: licenses is a directory, and the doubled slash would
    // normally resolve to a shipped file. Each must still be reported as not found, just like the
    // missing file, the path that climbs out of the directory and the absolute one.
    for (const char* name :
        { "nothing.json", "licenses", "../CMakeLists.txt", "/etc/hostname", "licenses//Apache-2.0.txt" }) {
        try {
            (void)bundledText(shippedRoot(), name);
            // Reached only when no exception was thrown; one of another type leaves the loop and
            // fails the test.
            ADD_FAILURE() << name;
        } catch (const core::IoError& failure) {
            EXPECT_TRUE(failure.notFound()) << name;
            EXPECT_THAT(failure.what(), testing::HasSubstr(name));
        }
    }
}

TEST(ShippedFilesTest, BundledTextKeepsTheByteOrderMarkAndReplacesBadBytes)
{
    FakeResourceRoot root;
    // EF BB BF encodes U+FEFF and is kept. C3 opens a two-byte sequence but a space follows, so it
    // alone is replaced and the space survives; FF is never valid. A hex escape takes in every hex
    // digit after it, so the character following one here must not be such a digit.
    root.put("odd.txt", "\xEF\xBB\xBFok \xC3 end \xFF");
    EXPECT_EQ(bundledText(root, "odd.txt"), "\uFEFFok \uFFFD end \uFFFD");
}

TEST(ShippedFilesTest, TheEnvironmentOverridesTheResourceDirectory)
{
    const char* before = std::getenv("SCORVANE_RESOURCES");
    // The value is copied before the first setenv(), which may invalidate the text that getenv()
    // returned. Afterwards the pointer serves only to tell a variable that was unset from one that
    // was empty.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("SCORVANE_RESOURCES", "/opt/scorvane/resources", 1);
    EXPECT_EQ(DirectoryResourceRoot::defaultDirectory(), "/opt/scorvane/resources");
    ::setenv("SCORVANE_RESOURCES", "", 1);
    // An empty value does not count as a directory: the default has to be one that holds
    // songs.json.
    EXPECT_TRUE(std::filesystem::is_regular_file(
        DirectoryResourceRoot(DirectoryResourceRoot::defaultDirectory()).pathOf("songs.json")));
    if (before != nullptr) {
        ::setenv("SCORVANE_RESOURCES", saved.c_str(), 1);
    } else {
        ::unsetenv("SCORVANE_RESOURCES");
    }
}

TEST(ShippedFilesTest, TheLegalNoticesAreShipped)
{
    for (const char* name : { "tarn-Wick-MIT.txt", "THIRD-PARTY-NOTICES.txt", "Apache-2.0.txt",
             "Protobuf-BSD-3-Clause.txt", "Scorvane-artgen-MIT.txt" }) {
        EXPECT_FALSE(bundledText(shippedRoot(), std::string("licenses/") + name).empty()) << name;
    }
    // Every licence text the notice points to is shipped beside it.
    const std::string notices = bundledText(shippedRoot(), "licenses/THIRD-PARTY-NOTICES.txt");
    for (const char* name : { "LGPL-3.0.txt", "GPL-3.0.txt", "LGPL-2.1.txt", "OFL-1.1.txt", "rosu-pp-js-MIT.txt" }) {
        // Each name must occur in the notice and also exist as a file, so dropping either side
        // fails.
        EXPECT_THAT(notices, testing::HasSubstr(name));
        EXPECT_FALSE(bundledText(shippedRoot(), std::string("licenses/") + name).empty()) << name;
    }
}

TEST(ShippedFilesTest, EveryIconOfTheManifestIsShippedWithItsLicence)
{
    std::ifstream manifest(SCORVANE_SOURCE_DIR "/tools/icons/icons.txt");
    ASSERT_TRUE(manifest.is_open());
    std::string line;
    bool any = false;
    while (std::getline(manifest, line)) {
        // Blank lines and lines starting with # are skipped; any other line is an icon name
        // without its extension.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        any = true;
        // The text must begin with the tag itself, so an XML declaration or a byte order mark
        // before it would fail.
        EXPECT_THAT(bundledText(shippedRoot(), "icons/" + line + ".svg"), testing::StartsWith("<svg")) << line;
    }
    // Guards against a manifest of nothing but comments, which would pass without checking an
    // icon.
    EXPECT_TRUE(any);
    EXPECT_THAT(bundledText(shippedRoot(), "icons/LICENSE"), testing::HasSubstr("Apache License"));
}

TEST(ShippedFilesTest, ClassStylesGiveAColourPerFamily)
{
    const core::json::Value classes = core::json::parse(bundledText(shippedRoot(), "classes.json"));
    const core::json::Value* styles = classes.find("styles");
    ASSERT_NE(styles, nullptr);
    std::set<std::string> families;
    for (const core::json::Member& member : styles->members()) {
        families.insert(member.key);
        const core::json::Value* color = member.value.find("color");
        ASSERT_NE(color, nullptr) << member.key;
        // MatchesRegex covers the whole string, so neither three digits nor eight are accepted.
        EXPECT_THAT(color->asString(), testing::MatchesRegex("#[0-9A-Fa-f]{6}")) << member.key;
    }
    // Comparing sets catches a missing family as well as an added one, whatever their order in the
    // file.
    EXPECT_EQ(families,
        (std::set<std::string> { "BEGINNER", "TRAINEE", "AMATEUR", "ROOKIE", "STREET DJ", "MIDDLEMAN", "PRO DJ",
            "HIGH CLASS", "PROFESSIONAL", "TRENDSETTER", "HEADLINER", "SHOWSTOPPER", "BEAT MAESTRO",
            "THE LORD OF DJMAX" }));
}

} // namespace
} // namespace djmax
