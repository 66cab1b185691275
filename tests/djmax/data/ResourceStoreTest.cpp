/*
 * Builds ResourceStore over a fake resource root and two files in a temporary directory, and
 * checks which of three sources it publishes: the current document, the previous one or the
 * shipped data. The fixture puts the shipped text into the root, tests write saved documents with
 * save(), and store() then constructs the object that reads them. Tests call load() where the
 * choice between sources matters, and readSaved(), directly or through readText(), where one
 * document has to be accepted or refused on its own.
 */
#include "djmax/data/ResourceStore.h"

#include "FakeResourceRoot.h"

#include "core/ApplicationIdentity.h"
#include "core/Failure.h"
#include "core/json/JsonError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace djmax {
namespace {

constexpr std::int64_t kAppVersion = 120;
constexpr const char* kShipped = R"({"packs":{"R":{"colors":["#2B3A67","#4F6DB8"]}}})";

// With the defaults the manifest is acceptable to an app of version kAppVersion: schema 1, and a
// minimum of 100 against 120. The extra text is pasted straight after the last value, so it must
// be empty or start with a comma.
std::string manifest(std::int64_t version, const std::string& extra = "", int schema = 1, int minApp = 100)
{
    return R"({"resourceVersion":)" + std::to_string(version) + R"(,"schemaVersion":)" + std::to_string(schema)
        + R"(,"minAppVersionCode":)" + std::to_string(minApp)
        + R"(,"url":"https://cdn.example/r.json","sizeBytes":2048,"sha256":"00ff")" + extra + "}";
}

// The data is inserted as it stands, which lets a caller pass broken content under a good
// manifest. The default names pack VE, which kShipped lacks, so finding VE shows that a saved
// document was used.
std::string envelope(std::int64_t version, const std::string& data = R"({"packs":{"VE":{"colors":["#B3122E"]}}})")
{
    return R"({"manifest":)" + manifest(version) + R"(,"data":)" + data + "}";
}

class ResourceStoreTest : public testing::Test {
protected:
    ResourceStoreTest() { root.put("resources.json", kShipped); }

    // Each call makes a new store over the same two paths, so every store of one test sees the
    // documents saved so far.
    [[nodiscard]] ResourceStore store(std::int64_t versionCode = kAppVersion) const
    {
        const core::ApplicationIdentity identity { "net.scorvane.test", "1.2.0", versionCode };
        return ResourceStore(root, identity, core::AtomicDataFile((dir / "resources-current.json").string()),
            core::AtomicDataFile((dir / "resources-previous.json").string()));
    }

    void save(const char* name, std::string_view content) const
    {
        // The temporary stream is flushed and closed at the end of this statement, so a store read
        // afterwards finds the whole text. Opening truncates, so a second save under the same name
        // replaces the first, and binary mode keeps the bytes unchanged.
        std::ofstream(dir / name, std::ios::binary) << content;
    }

    // Reads the current file alone, with no fallback, so an empty result means that this very text
    // was refused.
    [[nodiscard]] std::optional<ResourceEnvelope> readText(std::string_view content) const
    {
        save("resources-current.json", content);
        const ResourceStore resources = store();
        return resources.readSaved(resources.currentFile());
    }

    testing_support::TempDir dir;
    FakeResourceRoot root;
};

TEST_F(ResourceStoreTest, WithoutSavedDocumentsTheShippedDataIsPublishedAsVersionZero)
{
    const ResourceSelection selection = store().load();
    EXPECT_EQ(selection.resourceVersion, 0);
    ASSERT_NE(selection.data.packs.find("R"), nullptr);
    EXPECT_EQ(selection.data, store().shippedData());
}

TEST_F(ResourceStoreTest, TheCurrentDocumentWinsOverThePreviousOne)
{
    // Both documents are acceptable, so the 9 comes from precedence and not from a refusal of the
    // other.
    save("resources-current.json", envelope(9));
    save("resources-previous.json", envelope(8));
    EXPECT_EQ(store().load().resourceVersion, 9);
}

TEST_F(ResourceStoreTest, ARefusedCurrentDocumentFallsBackToThePreviousOne)
{
    // The manifest is the usual good one; the plain http jacket address is what gets the document
    // refused.
    save("resources-current.json", envelope(9, R"({"jackets":{"1":"http://img.example/1.jpg"}})"));
    save("resources-previous.json", envelope(8));
    const ResourceSelection selection = store().load();
    EXPECT_EQ(selection.resourceVersion, 8);
    EXPECT_NE(selection.data.packs.find("VE"), nullptr);
}

TEST_F(ResourceStoreTest, TwoRefusedDocumentsFallBackToTheShippedData)
{
    save("resources-current.json", "{");
    // The first text is not complete JSON, while this one parses but has schema 2, so the two
    // refusals have different causes.
    save("resources-previous.json", R"({"manifest":)" + manifest(3, "", 2) + R"(,"data":{}})");
    EXPECT_EQ(store().load(), (ResourceSelection { store().shippedData(), 0 }));
}

TEST_F(ResourceStoreTest, DocumentsAreAcceptedOrRefusedWhole)
{
    struct Case {
        const char* what;
        std::string json;
        bool accepted;
    };
    // The first two jackets are acceptable and the third has user information in its address, so
    // the refusal depends on checking the map to its end.
    const std::string lastJacketBad = R"({"jackets":{"1":"https://img.example/1.jpg","2":"https://img.example/2.jpg",)"
                                      R"("3":"https://u:p@img.example/3.jpg"}})";
    // The manifest limits are tried on both sides: a minimum of 120 is accepted by app version
    // 120, and 121 is refused. Unknown keys are tolerated at the top, in the manifest, in the data
    // and inside a pack, while one bad optional field such as a border refuses everything.
    const std::vector<Case> cases {
        { "valid", envelope(5), true },
        { "data without maps", envelope(5, "{}"), true },
        { "unknown keys everywhere",
            R"({"x":1,"manifest":)" + manifest(5, R"(,"extra":[1])")
                + R"(,"data":{"more":true,"packs":{"R":{"colors":["#ffffff"],"glow":"#000000"}}}})",
            true },
        { "minimum app version equal to the app's", R"({"manifest":)" + manifest(5, "", 1, 120) + R"(,"data":{}})",
            true },
        { "minimum app version above the app's", R"({"manifest":)" + manifest(5, "", 1, 121) + R"(,"data":{}})",
            false },
        { "schema 2", R"({"manifest":)" + manifest(5, "", 2) + R"(,"data":{}})", false },
        { "manifest without sha256",
            R"({"manifest":{"resourceVersion":5,"schemaVersion":1,"minAppVersionCode":1,"url":"u","sizeBytes":1},"data":{}})",
            false },
        { "no data", R"({"manifest":)" + manifest(5) + "}", false },
        { "a look without colors", envelope(5, R"({"packs":{"R":{"textColor":"#ffffff"}}})"), false },
        { "a text colour that is not colour text",
            envelope(5, R"({"packs":{"R":{"colors":["#ffffff"],"textColor":"red"}}})"), false },
        { "a bad border only", envelope(5, R"({"packs":{"R":{"colors":["#ffffff"],"border":{"colors":["#ggg"]}}}})"),
            false },
        { "the last jacket bad", envelope(5, lastJacketBad), false },
        { "packs given as an array", envelope(5, R"({"packs":[]})"), false },
        { "malformed JSON", envelope(5) + ",", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readText(c.json).has_value(), c.accepted) << c.what;
    }
}

TEST_F(ResourceStoreTest, ARefusedDocumentIsLeftUntouched)
{
    // The default envelope of version 5 is accepted, so the supplement entry is what causes this
    // refusal.
    const std::string content
        = envelope(5, R"({"supplements":{"1":{"sourceId":0,"bpm":"1","duration":"1","notes":{}}}})");
    save("resources-current.json", content);
    const ResourceStore resources = store();
    EXPECT_FALSE(resources.readSaved(resources.currentFile()).has_value());
    std::ifstream file(dir / "resources-current.json", std::ios::binary);
    // Comparing the raw bytes shows that reading a refused document neither rewrites nor removes
    // it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), content);
    EXPECT_FALSE(std::filesystem::exists(dir / "resources-current.json.new"));
}

TEST_F(ResourceStoreTest, MalformedUtf8ReadsAsReplacementCharacters)
{
    std::string content = envelope(5);
    // Four characters give way to two bytes, and 0xFF cannot occur in UTF-8. The document is still
    // accepted, with U+FFFD in place of that byte.
    content.replace(content.find("00ff"), 4, "0\xff");
    const std::optional<ResourceEnvelope> saved = readText(content);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->manifest.sha256, "0\uFFFD");
}

TEST_F(ResourceStoreTest, TheAppVersionCodeIsNarrowedToItsLow32Bits)
{
    // 2^32 + 7 is 4294967303, whose low 32 bits are 7. The minimum of 8 below is therefore too
    // high, although the full number is far above it.
    EXPECT_EQ(store((std::int64_t { 1 } << 32) + 7).appVersionCode(), 7);
    save("resources-current.json", R"({"manifest":)" + manifest(5, "", 1, 8) + R"(,"data":{}})");
    const ResourceStore narrowed = store((std::int64_t { 1 } << 32) + 7);
    EXPECT_FALSE(narrowed.readSaved(narrowed.currentFile()).has_value());
}

TEST_F(ResourceStoreTest, ShippedDataThatBreaksARuleIsReplacedByEmptyData)
{
    // This document decodes, but its three-digit text colour breaks a rule, so the store is still
    // built and holds empty data.
    root.put("resources.json", R"({"packs":{"R":{"colors":["#ffffff"],"textColor":"#fff"}}})");
    EXPECT_EQ(store().shippedData(), ResourceData {});
}

TEST_F(ResourceStoreTest, ShippedDataThatCannotBeReadFailsTheStore)
{
    // Here a pack lacks its colors, so decoding itself fails and the constructor throws instead of
    // falling back to empty data.
    root.put("resources.json", R"({"packs":{"R":{}}})");
    EXPECT_THROW(store(), core::json::JsonError);
    // A root without resources.json fails at the read, hence IoError where the undecodable text
    // gave JsonError.
    FakeResourceRoot empty;
    const core::ApplicationIdentity identity { "net.scorvane.test", "1.2.0", kAppVersion };
    EXPECT_THROW(ResourceStore(empty, identity, core::AtomicDataFile("a"), core::AtomicDataFile("b")), core::IoError);
}

} // namespace
} // namespace djmax
