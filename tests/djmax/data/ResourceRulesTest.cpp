/*
 * Checks the rules that resource data must pass, from single keys and entries up to the size of
 * whole maps. Most tests start from a valid value and change one thing, so a refusal can be traced
 * to that one rule. supplement() provides the valid entry and dataWith() builds valid maps of a
 * chosen size from it. The entry checks return a bool, while checkResourceData throws on the first
 * violation.
 */
#include "djmax/data/ResourceRules.h"
#include "djmax/data/ResourceData.h"
#include "djmax/data/ResourceManifest.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

// A valid entry that the table below alters. The source stays at its default, which the rules
// accept, as the "as built" case shows. Notes hold four counts per key mode.
Supplement supplement()
{
    Supplement s;
    s.sourceId = 1;
    s.bpm = "150";
    s.duration = "2:05";
    s.notes.insertOrAssign("4", { 300, 600, 900, 1200 });
    return s;
}

// Keys are judged by the number they parse to, so leading zeros, a plus sign and "-0" pass.
// 2147483647 is the largest 32-bit value and one more is refused. Blanks are not trimmed, and the
// last bad key is a full-width digit, which does not count as decimal.
TEST(ResourceRulesTest, SongNumberKeysAreNonNegativeDecimal32BitIntegers)
{
    for (const char* good : { "0", "15", "007", "+15", "-0", "2147483647" }) {
        EXPECT_TRUE(isSongNumberKey(good)) << good;
    }
    for (const char* bad : { "-1", "", "12a", " 1", "1 ", "2147483648", "+", "-", "+-1", "1.0", "１" }) {
        EXPECT_FALSE(isSongNumberKey(bad)) << bad;
    }
}

TEST(ResourceRulesTest, SupplementRuleTable)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*change)(Supplement&);
        bool valid;
    };
    const std::vector<Case> cases {
        { "as built", [](Supplement&) {}, true },
        { "source id 0", [](Supplement& s) { s.sourceId = 0; }, false },
        { "blank source", [](Supplement& s) { s.source = "   "; }, false },
        { "ideographic-space source", [](Supplement& s) { s.source = "\u3000"; }, false },
        { "notes key 7",
            [](Supplement& s) {
                s.notes.insertOrAssign("7", { 1, 2, 3, 4 });
            },
            false },
        { "notes key 04",
            [](Supplement& s) {
                // Notes keys are compared as text: "04" is refused although it parses to 4, while
                // a song number may be written "007".
                s.notes.insertOrAssign("04", { 1, 2, 3, 4 });
            },
            false },
        { "three counts",
            [](Supplement& s) {
                s.notes.insertOrAssign("8", { 1, 2, 3 });
            },
            false },
        { "count 100001",
            [](Supplement& s) {
                s.notes.insertOrAssign("8", { 1, 2, 3, 100001 });
            },
            false },
        { "count -1",
            [](Supplement& s) {
                s.notes.insertOrAssign("8", { -1, 2, 3, 4 });
            },
            false },
        { "count 100000 and 0",
            [](Supplement& s) {
                // Both ends of the allowed range, 0 and 100000, are valid; the cases above go one
                // step beyond each end.
                s.notes.insertOrAssign("8", { 0, 2, 3, 100000 });
            },
            true },
        { "Steam date", [](Supplement& s) { s.steamAddedOn = "2024-01-31"; }, true },
        { "short Steam date", [](Supplement& s) { s.steamAddedOn = "2024-1-31"; }, false },
        { "impossible Steam date", [](Supplement& s) { s.steamAddedOn = "2024-02-30"; }, false },
        { "Korean name of 500 units", [](Supplement& s) { s.koreanName = std::string(500, 'a'); }, true },
        { "Korean name of 501 units", [](Supplement& s) { s.koreanName = std::string(501, 'a'); }, false },
        { "500 Hangul syllables",
            [](Supplement& s) {
                // 500 syllables take 1500 bytes in UTF-8 and still pass, so the limit of 500 does
                // not count bytes.
                s.englishName.emplace();
                for (int i = 0; i < 500; ++i) {
                    *s.englishName += "한";
                }
            },
            true },
        { "251 emoji count as 502 units",
            [](Supplement& s) {
                // Each emoji takes two UTF-16 units, so 251 of them make 502 and exceed the limit,
                // although there are only 251 characters.
                s.catalogName.emplace();
                for (int i = 0; i < 251; ++i) {
                    *s.catalogName += "😀";
                }
            },
            false },
        { "blank English name", [](Supplement& s) { s.englishName = " "; }, false },
        { "empty catalog name", [](Supplement& s) { s.catalogName = ""; }, false },
    };
    for (const Case& c : cases) {
        // Each case gets a new entry, so changes do not add up from one case to the next.
        Supplement s = supplement();
        c.change(s);
        EXPECT_EQ(isValidSupplement("12", s), c.valid) << c.what;
    }
    // The entry itself is valid here; the negative song number alone makes it fail.
    EXPECT_FALSE(isValidSupplement("-3", supplement()));
}

// The scheme has to be lower-case "https" and a host must follow. A port is allowed and a path is
// optional, but user information and spaces are refused.
TEST(ResourceRulesTest, JacketsNeedPlainHttpsAddresses)
{
    for (const char* good :
        { "https://img.example/j/1.jpg", "https://img.example:8443/j/1.jpg", "https://img.example" }) {
        EXPECT_TRUE(isValidJacket("1", good)) << good;
    }
    for (const char* bad : { "http://img.example/j/1.jpg", "HTTPS://img.example/j/1.jpg",
             "https://user@img.example/1.jpg", "https://user:pw@img.example/1.jpg", "https:///1.jpg", "https://",
             "/j/1.jpg", "https://img example/1.jpg", "" }) {
        EXPECT_FALSE(isValidJacket("1", bad)) << bad;
    }
    // The address is one of the good ones, so the refusal comes from the key.
    EXPECT_FALSE(isValidJacket("x", "https://img.example/j/1.jpg"));
}

TEST(ResourceRulesTest, ManifestNeedsSchemaOneAndAnAppRecentEnough)
{
    // The second value is the schema version, 1, and the third the lowest app version, 120. The
    // limit is inclusive: 120 and 121 pass, 119 does not.
    const ResourceManifest manifest { 7, 1, 120, "https://cdn.example/r.json", 10, "ab" };
    EXPECT_TRUE(isCompatible(manifest, 120));
    EXPECT_TRUE(isCompatible(manifest, 121));
    EXPECT_FALSE(isCompatible(manifest, 119));
    ResourceManifest schemaTwo = manifest;
    schemaTwo.schemaVersion = 2;
    // 500 is far above the required 120, so only the schema version can cause the refusal.
    EXPECT_FALSE(isCompatible(schemaTwo, 500));
}

// Keys run from "0" upwards without repeats, so each map ends up with exactly the requested number
// of entries, all of them valid.
ResourceData dataWith(std::size_t packs, std::size_t supplements, std::size_t jackets)
{
    ResourceData data;
    for (std::size_t i = 0; i < packs; ++i) {
        data.packs.insertOrAssign(std::to_string(i), PackLook { { "#123456" } });
    }
    for (std::size_t i = 0; i < supplements; ++i) {
        data.supplements.insertOrAssign(std::to_string(i), supplement());
    }
    for (std::size_t i = 0; i < jackets; ++i) {
        data.jackets.insertOrAssign(std::to_string(i), "https://img.example/" + std::to_string(i) + ".jpg");
    }
    return data;
}

TEST(ResourceRulesTest, CapsAcceptTheLimitAndRefuseOneMore)
{
    // All three maps are at their limit together, which shows that the caps apply to each map and
    // not to a shared total. The lines below exceed one cap at a time and leave the other maps
    // empty.
    EXPECT_NO_THROW(checkResourceData(dataWith(MAX_PACKS, MAX_SUPPLEMENTS, MAX_JACKETS)));
    EXPECT_THROW(checkResourceData(dataWith(MAX_PACKS + 1, 0, 0)), core::InvalidArgument);
    EXPECT_THROW(checkResourceData(dataWith(0, MAX_SUPPLEMENTS + 1, 0)), core::InvalidArgument);
    EXPECT_THROW(checkResourceData(dataWith(0, 0, MAX_JACKETS + 1)), core::InvalidArgument);
}

TEST(ResourceRulesTest, OneBadEntryOfAnyMapRefusesTheData)
{
    // Each of the three sets has one bad entry among valid ones: a colour with five digits instead
    // of six, a valid supplement under the key "x", and a jacket address with plain http.
    ResourceData badLook = dataWith(3, 3, 3);
    badLook.packs.insertOrAssign("1", PackLook { { "#123456" }, "#12345" });
    ResourceData badSupplement = dataWith(3, 3, 3);
    badSupplement.supplements.insertOrAssign("x", supplement());
    ResourceData badJacket = dataWith(3, 3, 3);
    badJacket.jackets.insertOrAssign("2", "http://img.example/2.jpg");
    for (const ResourceData* data : { &badLook, &badSupplement, &badJacket }) {
        // Written out instead of EXPECT_THROW because the exception's text is checked as well.
        try {
            checkResourceData(*data);
            ADD_FAILURE() << "accepted";
        } catch (const core::InvalidArgument& failure) {
            // The same text is used for every rule, so callers cannot learn from it which entry
            // was refused.
            EXPECT_STREQ(failure.what(), "Failed requirement.");
        }
    }
}

} // namespace
} // namespace djmax
