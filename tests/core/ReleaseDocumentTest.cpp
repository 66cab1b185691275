#include "core/ReleaseDocument.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace core {
namespace {

constexpr std::string_view kBundle = "net.scorvane.app";
constexpr std::string_view kDownloadPage = "https://scorvane.example/download";

json::Value document(std::string_view members)
{
    std::string text = "{";
    text.append(members);
    text.push_back('}');
    return json::parse(text);
}

// A valid document with `replaced` in place of the key it names (or without it, for an empty value).
std::string members(std::string_view key, std::string_view replaced)
{
    const std::vector<std::pair<std::string_view, std::string_view>> valid {
        { "schemaVersion", "1" },
        { "platform", R"("ios")" },
        { "bundleId", R"("net.scorvane.app")" },
        { "versionName", R"("1.4.2")" },
        { "versionCode", "42" },
        { "releaseNotes", R"("修复若干问题")" },
    };
    std::string text;
    for (const auto& [name, value] : valid) {
        const std::string_view written = name == key ? replaced : value;
        if (written.empty()) {
            continue;
        }
        text += (text.empty() ? "\"" : ",\"") + std::string(name) + "\":" + std::string(written);
    }
    return text;
}

BrowserReleaseInfo read(std::string_view key, std::string_view replaced)
{
    return readReleaseDocument(document(members(key, replaced)), kBundle, std::string(kDownloadPage));
}

TEST(ReleaseDocument, GivesTheReleaseOnTheDownloadPage)
{
    const BrowserReleaseInfo release
        = readReleaseDocument(document(members("", "") + R"(,"extra":{"a":1})"), kBundle, std::string(kDownloadPage));

    EXPECT_EQ(release, (BrowserReleaseInfo { "1.4.2", std::string(kDownloadPage), "修复若干问题", 42 }));
}

TEST(ReleaseDocument, ReadsPrimitiveContentAsText)
{
    EXPECT_EQ(read("schemaVersion", R"("1")").versionName, "1.4.2");
    EXPECT_EQ(read("versionCode", R"("2100000000")").versionCode, 2100000000);
    EXPECT_EQ(read("releaseNotes", "").releaseNotes, "");
    EXPECT_EQ(read("releaseNotes", "null").releaseNotes, "");
    EXPECT_EQ(read("releaseNotes", "[1]").releaseNotes, "");
    EXPECT_EQ(read("releaseNotes", "12.50").releaseNotes, "12.50");
    EXPECT_EQ(read("versionName", R"("000001.2.3")").versionName, "000001.2.3");
}

TEST(ReleaseDocument, NotesMayHoldExactly16384Utf16Units)
{
    std::string notes = "\"" + std::string(16382, 'a') + "\xF0\x9F\x8E\xB5\""; // one supplementary character: 2 units
    EXPECT_EQ(read("releaseNotes", notes).releaseNotes.size(), 16386u);

    notes = "\"" + std::string(16383, 'a') + "\xF0\x9F\x8E\xB5\"";
    EXPECT_THROW(read("releaseNotes", notes), InvalidArgument);
}

struct BrokenCase {
    const char* key;
    const char* value;
    enum { Requirement, Missing, Reader } failure;
};

TEST(ReleaseDocument, RefusesEachBrokenRuleWithItsFailure)
{
    const std::vector<BrokenCase> cases {
        { "schemaVersion", "2", BrokenCase::Requirement },
        { "schemaVersion", "", BrokenCase::Requirement },
        { "schemaVersion", "1.0", BrokenCase::Requirement },
        { "schemaVersion", "{}", BrokenCase::Reader },
        { "platform", R"("iOS")", BrokenCase::Requirement },
        { "platform", "", BrokenCase::Requirement },
        { "bundleId", R"("net.scorvane.other")", BrokenCase::Requirement },
        { "versionName", R"("1.2")", BrokenCase::Requirement },
        { "versionName", R"("1.2a.3")", BrokenCase::Requirement },
        { "versionName", R"("1.2.3.4")", BrokenCase::Requirement },
        { "versionName", R"("1234567.2.3")", BrokenCase::Requirement },
        { "versionName", R"(" 1.2.3")", BrokenCase::Requirement },
        { "versionCode", "0", BrokenCase::Requirement },
        { "versionCode", "2100000001", BrokenCase::Requirement },
        { "versionCode", "", BrokenCase::Missing },
        { "versionCode", "null", BrokenCase::Missing },
        { "versionCode", R"("soon")", BrokenCase::Missing },
        { "versionCode", "4.2", BrokenCase::Missing },
        { "versionCode", "[42]", BrokenCase::Reader },
    };
    for (const BrokenCase& broken : cases) {
        const std::string label = std::string(broken.key) + "=" + broken.value;
        try {
            static_cast<void>(read(broken.key, broken.value));
            ADD_FAILURE() << label << " was accepted";
        } catch (const json::JsonError&) {
            EXPECT_EQ(broken.failure, BrokenCase::Reader) << label;
        } catch (const InvalidArgument& failure) {
            EXPECT_EQ(broken.failure, BrokenCase::Requirement) << label;
            EXPECT_EQ(failure.message(), "Failed requirement.") << label;
        } catch (const MissingValue& failure) {
            EXPECT_EQ(broken.failure, BrokenCase::Missing) << label;
            EXPECT_EQ(failure.message(), "Required value was null.") << label;
        }
    }
}

TEST(ReleaseDocument, ChecksTheRulesInOrder)
{
    // A wrong schema comes before a missing version code.
    EXPECT_THROW(
        readReleaseDocument(document(R"("schemaVersion":2)"), kBundle, std::string(kDownloadPage)), InvalidArgument);
    EXPECT_THROW(readReleaseDocument(json::parse("[]"), kBundle, std::string(kDownloadPage)), InvalidArgument);
}

} // namespace
} // namespace core
