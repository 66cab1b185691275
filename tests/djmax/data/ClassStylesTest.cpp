/*
 * Checks how class colours are read from JSON, first from inline text through `parse` and then
 * from a resource through `load`. Bad content is tolerated, entry by entry where the document can
 * be read and as an empty set where it cannot, but a missing file is an error.
 */
#include "djmax/data/ClassStyles.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/domain/ClassRank.h"

#include "FakeResourceRoot.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

namespace djmax {
namespace {

std::string colorOr(const ClassStyles& styles, std::string_view family, const char* absent = "-")
{
    // `colorOf` returns null for a family without a colour; the dash lets tests compare that case
    // as text.
    const std::string* color = styles.colorOf(family);
    return color == nullptr ? absent : *color;
}

TEST(ClassStyles, ReadsEachFamilysColourText)
{
    const ClassStyles styles = ClassStyles::parse(R"({"version": 1, "styles": {
        "PRO DJ": {"color": "#9B5CF0", "glow": true},
        "TRENDSETTER": {"color": "#80F0645A"}}})");
    EXPECT_EQ(colorOr(styles, "PRO DJ"), "#9B5CF0");
    EXPECT_EQ(colorOr(styles, "TRENDSETTER"), "#80F0645A");
    EXPECT_EQ(colorOr(styles, "pro dj"), "-");
}

TEST(ClassStyles, MalformedEntriesCountAsMissing)
{
    // A is bare text, B has another key, C and D hold an object and an array, and E is null, so
    // none has a colour. H comes last and still loads, which shows that bad entries do not spoil
    // the others.
    const ClassStyles styles = ClassStyles::parse(R"({"styles": {
        "A": "#FFFFFF", "B": {"colour": "#FFFFFF"}, "C": {"color": {"hex": "#FFFFFF"}},
        "D": {"color": ["#FFFFFF"]}, "E": {"color": null}, "F": {"color": 12}, "G": {"color": "zz"},
        "H": {"color": "#123456"}}})");
    for (const char* family : { "A", "B", "C", "D", "E" }) {
        EXPECT_EQ(colorOr(styles, family), "-") << family;
    }
    // Primitives keep their text; whether it is a colour is the caller's question.
    EXPECT_EQ(colorOr(styles, "F"), "12");
    EXPECT_EQ(colorOr(styles, "G"), "zz");
    EXPECT_EQ(colorOr(styles, "H"), "#123456");
}

TEST(ClassStyles, AMalformedDocumentHasNoStyles)
{
    // The last text lacks its final brace, so even the complete entry A is not kept.
    for (const char* json : { "", "not json", "[1, 2]", R"({"styles": []})", R"({"styles": "x"})", R"({})",
             R"({"styles": {"A": {"color": "#FFFFFF"}})" }) {
        EXPECT_EQ(ClassStyles::parse(json).size(), 0u) << json;
    }
}

TEST(ClassStyles, LoadsTheShippedDocument)
{
    // Reads the real resource from the source tree, so a family added to `CLASS_LADDER` without a
    // colour in that document fails here.
    const DirectoryResourceRoot root(SCORVANE_SOURCE_DIR "/resources");
    const ClassStyles styles = ClassStyles::load(root);
    // Every family a class text can name has a colour.
    for (const std::string_view family : CLASS_LADDER) {
        EXPECT_NE(styles.colorOf(family), nullptr) << family;
    }
    EXPECT_NE(styles.colorOf(CLASS_BEGINNER), nullptr);
    EXPECT_EQ(colorOr(styles, CLASS_LORD), "#FF8794");
}

TEST(ClassStyles, AMissingFileIsAnIoError)
{
    // Unlike malformed text, a missing document is not treated as having no styles.
    const FakeResourceRoot empty;
    EXPECT_THROW((void)ClassStyles::load(empty), core::IoError);
}

} // namespace
} // namespace djmax
