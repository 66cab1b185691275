/*
 * Checks how parsed JSON becomes typed values: which literals each C++ type takes, what a missing
 * key or a null means for each kind of field, and what a failure says. The scalar tests put one
 * literal into a small object and read it back through ObjectReader. The record tests run whole
 * documents through the sample decoders, where nested readers add their part to the path of an
 * error. Messages are compared word for word, so a change of wording in the reader shows up here.
 */
#include "SampleRecords.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectReader.h"
#include "core/json/Parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace core::json;
using testing::HasSubstr;

// Builds a document such as {"v":1.5} and reads its one member as T. The parsed tree is a
// temporary that lives until the end of the return expression, and the result is returned by
// value.
template <class T> T readField(const std::string& literal)
{
    return ObjectReader(parse("{\"v\":" + literal + "}"), "Probe").required<T>("v");
}

// The literals must be valid JSON. A document that does not parse throws JsonError too, and would
// pass here without the type check having run.
template <class T> void expectRefused(std::initializer_list<const char*> literals)
{
    for (const char* literal : literals) {
        EXPECT_THROW((void)readField<T>(literal), JsonError) << literal;
    }
}

TEST(StrictTypes, Int32TakesOnlyWholeNumbersThatFit)
{
    EXPECT_EQ(readField<std::int32_t>("1"), 1);
    EXPECT_EQ(readField<std::int32_t>("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(readField<std::int32_t>("2147483647"), std::numeric_limits<std::int32_t>::max());
    // An exponent is fine as long as the value is whole, while the list below refuses 1.0: a
    // decimal point rules a literal out even when only zeros follow it. 1e10 is whole but beyond
    // the 32-bit range.
    EXPECT_EQ(readField<std::int32_t>("1e2"), 100);
    expectRefused<std::int32_t>({ "\"1\"", "1.5", "1.0", "2147483648", "-2147483649", "1e10", "true", "[1]", "{}" });
}

TEST(StrictTypes, Int64IsExact)
{
    EXPECT_EQ(readField<std::int64_t>("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(readField<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // This is 2^53 + 1. Read by way of a double it would become 9007199254740992, so the digits
    // have to be converted straight to an integer.
    EXPECT_EQ(readField<std::int64_t>("9007199254740993"), 9007199254740993); // not a double
    expectRefused<std::int64_t>({ "9223372036854775808", "\"5\"", "5.0", "false" });
}

TEST(StrictTypes, FloatingFieldsTakeAnyNumber)
{
    EXPECT_EQ(readField<double>("1"), 1.0);
    EXPECT_EQ(readField<double>("99.5"), 99.5);
    EXPECT_EQ(readField<double>("-1.2E7"), -1.2e7);
    EXPECT_EQ(readField<double>("12345678901234567890123"), 12345678901234567890123.0);
    // -0.0 compares equal to 0.0, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(readField<double>("-0.0")));
    // Too small a magnitude becomes zero, but too large a one is refused: 1e-50 reads as 0.0F,
    // whereas 1e39 is above the largest float, about 3.4e38.
    EXPECT_EQ(readField<double>("1e-400"), 0.0);
    EXPECT_EQ(readField<float>("3.25"), 3.25F);
    EXPECT_EQ(readField<float>("1e-50"), 0.0F);
    expectRefused<double>({ "\"1.5\"", "true", "[]" });
    expectRefused<float>({ "1e39", "\"1\"" });
}

TEST(StrictTypes, BooleansAndTextsAreNotCoerced)
{
    EXPECT_TRUE(readField<bool>("true"));
    EXPECT_FALSE(readField<bool>("false"));
    EXPECT_EQ(readField<std::string>(R"("中文 \"q\"")"), "中文 \"q\"");
    expectRefused<bool>({ "\"true\"", "1", "0" });
    expectRefused<std::string>({ "1", "true", "[]", "{}" });
}

TEST(StrictTypes, WrongKindNamesTheField)
{
    try {
        (void)readField<std::int32_t>("1.5");
        FAIL() << "read";
    } catch (const JsonError& error) {
        // The problem and the path are kept apart, and what() joins them, putting the root sign $
        // before the path. The literal is quoted as it stood in the document.
        EXPECT_EQ(error.problem(), "Expected a 32-bit integer but found 1.5");
        EXPECT_EQ(error.path(), ".v");
        EXPECT_STREQ(error.what(), "Expected a 32-bit integer but found 1.5 at path: $.v");
    }
}

// Parsed during static initialization, outside any test: an exception here would end the program
// before the first test starts.
const Value kRecord = parse(R"({"req":7,"opt":8,"nul":null,"extra":{"deep":[1,2,3]}})");

TEST(Fields, UnknownKeysAreIgnored)
{
    ObjectReader r(kRecord, "Probe");
    EXPECT_EQ(r.required<std::int32_t>("req"), 7);
}

TEST(Fields, MissingRequiredKeyFailsNamingFieldAndType)
{
    ObjectReader r(kRecord, "Probe");
    try {
        (void)r.required<std::int32_t>("count");
        // Reached only if the read did not throw. Without it, a reader that accepts the missing
        // key would pass the test unseen.
        FAIL() << "read";
    } catch (const JsonError& error) {
        // At the root the path is empty, and the message then ends without an "at path" part.
        EXPECT_STREQ(error.what(), "Field 'count' is required for type 'Probe', but it was missing");
    }
}

TEST(Fields, AbsenceAndNullFollowTheFieldsKind)
{
    ObjectReader r(kRecord, "Probe");
    // Present values read the same way whatever the field's kind.
    EXPECT_EQ(r.optional<std::int32_t>("opt", 1), 8);
    EXPECT_EQ(r.nullable<std::int32_t>("opt"), 8);
    // A missing key: default, or none.
    EXPECT_EQ(r.optional<std::int32_t>("gone", 1), 1);
    EXPECT_EQ(r.optional<std::string>("gone", "dflt"), "dflt");
    EXPECT_EQ(r.nullable<std::int32_t>("gone"), std::nullopt);
    // JSON null: none for a nullable field, a failure for a field that cannot be null.
    EXPECT_EQ(r.nullable<std::int32_t>("nul"), std::nullopt);
    EXPECT_THROW((void)r.required<std::int32_t>("nul"), JsonError);
    // The default stands in for a missing key only. A null that is present is a wrong value, even
    // though a default is at hand.
    EXPECT_THROW((void)r.optional<std::int32_t>("nul", 1), JsonError);
    EXPECT_THROW((void)r.requiredList("nul", read<std::int32_t>), JsonError);
    EXPECT_THROW((void)r.optionalList("nul", read<std::int32_t>), JsonError);
    EXPECT_EQ(r.nullable("nul", sample::decodeChart), std::nullopt);
}

TEST(Fields, ReaderNeedsAnObject)
{
    for (const char* text : { "[]", "null", "1", "\"o\"" }) {
        // The constructor itself must refuse, before any field is asked for.
        EXPECT_THROW(ObjectReader(parse(text), "Probe"), JsonError) << text;
    }
}

// The members are not in sorted order ("8B" before "4B", "SC" before "NM", "6" before "-4"), so a
// decoder that sorted its maps would fail the comparisons below.
const char* const kTrack = R"({
  "title": 5, "name": "Airwave", "score": 99.5, "rating": null, "unknown": [1, {"x": 2}],
  "best": {"level": 12, "floor": 3},
  "history": [{"level": 1}, {"level": 2, "floorName": "2.1"}],
  "patterns": {"8B": {"SC": {"level": 15}, "NM": {"level": 5}}, "4B": {}},
  "notes": {"6": [1, 2, 3, 0], "-4": []}
})";

TEST(Records, DecodeNestedRecordsListsAndMapsInDocumentOrder)
{
    const sample::Track track = decode(kTrack, sample::decodeTrack);
    EXPECT_EQ(track.title, 5);
    EXPECT_EQ(track.name, "Airwave");
    EXPECT_FALSE(track.newTab);
    EXPECT_EQ(track.checkedAt, 0);
    EXPECT_EQ(track.rating, std::nullopt);
    EXPECT_EQ(track.source, sample::kDefaultSource);
    EXPECT_EQ(track.best, (sample::Chart { 12, 3, std::nullopt }));
    EXPECT_EQ(
        track.history, (std::vector<sample::Chart> { { 1, std::nullopt, std::nullopt }, { 2, std::nullopt, "2.1" } }));
    // The lines after this index into the list, so a wrong size has to end the test here.
    ASSERT_EQ(track.patterns.size(), 2U);
    EXPECT_EQ(track.patterns[0].first, "8B");
    ASSERT_EQ(track.patterns[0].second.size(), 2U);
    EXPECT_EQ(track.patterns[0].second[0].first, "SC");
    EXPECT_EQ(track.patterns[0].second[1].first, "NM");
    EXPECT_TRUE(track.patterns[1].second.empty());
    EXPECT_EQ(track.notes, (decltype(track.notes) { { 6, { 1, 2, 3, 0 } }, { -4, {} } }));
}

TEST(Records, FailureDeepInsideNamesThePath)
{
    const std::string broken = R"({"title":1,"name":"n","score":1,"patterns":{"8B":{"SC":{"level":"15"}}}})";
    try {
        (void)decode(broken, sample::decodeTrack);
        FAIL() << "decoded";
    } catch (const JsonError& error) {
        // Each level of nesting adds its own key to the path, from patterns down to level. The
        // text value is shown with its quotes, which tells it from the number 15.
        EXPECT_STREQ(error.what(), "Expected a 32-bit integer but found \"15\" at path: $.patterns.8B.SC.level");
    }
    const std::string missing = R"({"title":1,"name":"n","score":1,"patterns":{},"history":[{"level":1},{}]})";
    try {
        (void)decode(missing, sample::decodeTrack);
        FAIL() << "decoded";
    } catch (const JsonError& error) {
        // For a missing key the path leads to the object that lacks it, here the second element of
        // history, and the key itself is named in the message.
        EXPECT_STREQ(
            error.what(), "Field 'level' is required for type 'Chart', but it was missing at path: $.history[1]");
    }
}

TEST(Records, IntegerMapKeysMustBeCanonical)
{
    // Only the spelling an integer is written with counts as its key. If "04" or "-0" were taken,
    // two different keys in one object could mean the same number. The last one is a plain integer
    // but one above the 32-bit maximum.
    for (const char* key : { "04", "+4", "-0", "4.0", "", "x", "2147483648" }) {
        const std::string text
            = std::string(R"({"title":1,"name":"n","score":1,"patterns":{},"notes":{")") + key + R"(":[]}})";
        EXPECT_THROW((void)decode(text, sample::decodeTrack), JsonError) << key;
    }
}

TEST(Records, ListsOfScalarsAreStrictElementByElement)
{
    const Value v = parse(R"({"a":[1,2,"3"]})");
    try {
        (void)ObjectReader(v, "Probe").requiredList("a", read<std::int32_t>);
        FAIL() << "read";
    } catch (const JsonError& error) {
        // Indexes in a path count from zero, so the text "3", the third element, is [2].
        EXPECT_THAT(error.what(), HasSubstr("at path: $.a[2]"));
    }
    EXPECT_EQ(decodeList("[3,1,2]", read<std::int64_t>), (std::vector<std::int64_t> { 3, 1, 2 }));
}

} // namespace
