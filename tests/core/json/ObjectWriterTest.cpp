/*
 * Checks the exact text the writers produce: member order, which defaults are left out, number
 * forms, escaping and embedded trees. Most tests fill one object through the helper below and
 * compare it with a literal, while the sample records go through encode in both write modes.
 * Doubles are also held against the separate text formatter over a large set of values. The round
 * trips at the end feed the written text to the decoders, which ties the defaults of both sides
 * together.
 */
#include "SampleRecords.h"

#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "core/json/ObjectWriter.h"
#include "core/json/Parser.h"
#include "core/text/DoubleText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace core::json;

// The writer appends to the local string, and fill receives the ObjectWriter for the members
// between the braces. Whatever fill throws passes through to the caller.
template <class F> std::string object(F&& fill, WriteMode mode = WriteMode::OmitDefaults)
{
    std::string out;
    ValueWriter(out, mode).object(fill);
    return out;
}

// Sets four fields and leaves the others at their defaults, so the same record comes out short in
// one write mode and complete in the other.
sample::Track smallTrack()
{
    sample::Track track;
    track.title = 3;
    track.name = "Ladymade Star";
    track.score = 9500.0;
    track.patterns = { { "4B", { { "NM", sample::Chart { 5, std::nullopt, std::nullopt } } } } };
    return track;
}

TEST(Writing, MembersComeInWritingOrderCompact)
{
    const std::string text = object([](ObjectWriter& w) {
        w.field("z", 1);
        // The smallest 64-bit value cannot be written as one literal: the minus is applied to
        // 9223372036854775808, which does not fit a signed 64-bit integer.
        w.field("a", std::int64_t { -9223372036854775807 - 1 });
        w.field("m", true);
        // A string literal converts to bool by a built-in conversion, which overload resolution
        // prefers to making a string class. This line holds the writer to text instead of true.
        w.field("b", "text");
        w.object("o", [](ObjectWriter& inner) { inner.field("k", false); });
        w.list("l", std::vector<std::int32_t> { 3, 1 });
    });
    EXPECT_EQ(text, R"({"z":1,"a":-9223372036854775808,"m":true,"b":"text","o":{"k":false},"l":[3,1]})");
}

TEST(Writing, OmitDefaultsLeavesOutDefaultsAndNulls)
{
    EXPECT_EQ(encode(smallTrack(), sample::encodeTrack),
        R"({"title":3,"name":"Ladymade Star","score":9500.0,"patterns":{"4B":{"NM":{"level":5}}}})");
}

TEST(Writing, WriteDefaultsKeepsEveryFieldWithNullsAsNull)
{
    // The mode reaches nested records as well: the chart inside patterns now shows its empty floor
    // and floorName as null. Empty lists and maps appear as [] and {}.
    EXPECT_EQ(encode(smallTrack(), sample::encodeTrack, WriteMode::WriteDefaults),
        R"({"title":3,"name":"Ladymade Star","newTab":false,"checkedAt":0,"score":9500.0,"rating":null,)"
        R"("source":"EZ2PATTERN · 2026-10-13","best":null,"history":[],)"
        R"("patterns":{"4B":{"NM":{"level":5,"floor":null,"floorName":null}}},"notes":{}})");
}

TEST(Writing, ValuesThatDifferFromTheirDefaultAreWritten)
{
    // Several of these values look empty but are not the default: a rating of 0.0 is not "no
    // rating", an empty source is not the default source, and floor 0 is not a missing floor.
    // Leaving them out would change the record when it is read back. The output follows the order
    // of the encoder, not of these assignments.
    sample::Track track = smallTrack();
    track.newTab = true;
    track.checkedAt = 1'700'000'000'000;
    track.rating = 0.0;
    track.source = "";
    track.best = sample::Chart { 1, 0, "0" };
    track.history = { sample::Chart { 2, std::nullopt, std::nullopt } };
    track.notes = { { 8, { 1, 0 } }, { 4, {} } };
    EXPECT_EQ(encode(track, sample::encodeTrack),
        R"({"title":3,"name":"Ladymade Star","newTab":true,"checkedAt":1700000000000,"score":9500.0,"rating":0.0,)"
        R"("source":"","best":{"level":1,"floor":0,"floorName":"0"},"history":[{"level":2}],)"
        R"("patterns":{"4B":{"NM":{"level":5}}},"notes":{"8":[1,0],"4":[]}})");
}

TEST(Writing, DoublesTakeThePlatformForm)
{
    // Plain notation holds from 0.001 up to, but not including, 1e7, and other magnitudes take an
    // exponent. At least one digit follows the point, so 9500 becomes 9500.0.
    const struct {
        double value;
        const char* text;
    } cases[] = { { 9500.0, "9500.0" }, { 1.2e7, "1.2E7" }, { 1.0e-4, "1.0E-4" }, { 0.001, "0.001" }, { -0.0, "-0.0" },
        { 99.99, "99.99" }, { 0.1 + 0.2, "0.30000000000000004" } };
    for (const auto& c : cases) {
        EXPECT_EQ(object([&](ObjectWriter& w) { w.field("v", c.value); }), std::string(R"({"v":)") + c.text + "}");
    }
    // A float needs its own shortest form. Widened to double first, 0.1F would come out as
    // 0.10000000149011612.
    EXPECT_EQ(object([](ObjectWriter& w) { w.field("v", 0.1F); }), R"({"v":0.1})");
}

// Plain magnitudes take a shorter road to their text than the rest; both must give the one form.
TEST(Writing, DoublesWriteTheTextOfTheTextFormatter)
{
    std::vector<double> values { 0.0, 1e-3, 1e7, 0.5, 1.0, 3.0, 9999999.0, 1234567.5, 0.3, 97.53, 200.137, 5e-324,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::min() };
    // For each edge, the three nearest doubles on either side are added, to catch a comparison
    // that is off by one step where the notation or the number of digits changes.
    for (const double edge : { 1e-3, 1e7, 1.0, 0.01, 100.0 }) {
        double below = edge;
        double above = edge;
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            values.push_back(below);
            values.push_back(above);
        }
    }
    std::mt19937_64 random(20240611);
    // Drawing the exponent evenly gives each power of ten the same share, from 1e-5 to 1e9, so
    // both sides of the limits at 1e-3 and 1e7 are covered. Drawing the value itself evenly would
    // give almost only large numbers.
    std::uniform_real_distribution<double> exponent(-5.0, 9.0);
    for (int i = 0; i < 20'000; ++i) {
        values.push_back(std::pow(10.0, exponent(random)));
        values.push_back(static_cast<double>(random() % 100'000) / 100.0);
    }
    // Few decimals, and their neighbours, which have none.
    for (int i = 0; i < 20'000; ++i) {
        // Dividing by 1 up to 1,000,000 gives zero to six decimals: 1234567 with i % 7 == 2
        // becomes 12345.67.
        const double decimal = static_cast<double>(random() % 10'000'000'000) / std::pow(10.0, i % 7);
        values.push_back(decimal);
        values.push_back(std::nextafter(decimal, 0.0));
        values.push_back(std::nextafter(decimal, 1e300));
    }
    for (const double magnitude : values) {
        for (const double value : { magnitude, -magnitude }) {
            const std::string written = encode(value, [](ValueWriter& w, double v) { w.value(v); });
            // Stops at the first mismatch, since the loop runs over about two hundred thousand
            // values and a systematic error would flood the log.
            ASSERT_EQ(written, core::text::doubleToText(value)) << magnitude;
        }
    }
}

// Documents are written into a buffer the thread keeps; one written while another is being written
// must not write into it, and a failed one leaves nothing behind for the next.
TEST(Writing, AnEncodingInsideAnotherKeepsBothDocuments)
{
    const auto inner = [](ObjectWriter& w, int value) { w.field("inner", value); };
    const std::string outer = encode(7, [&](ObjectWriter& w, int value) {
        w.field("before", value);
        // The inner document is built while the outer one stands at {"before":7. It comes back as
        // a finished string and is then written as a text value, which is why its quotes are
        // escaped in the result.
        w.field("text", encode(value + 1, inner));
        w.field("after", value + 2);
    });
    EXPECT_EQ(outer, R"({"before":7,"text":"{\"inner\":8}","after":9})");
    // The member "ok" is already written when the NaN is refused, so the failure strikes with half
    // a document in the buffer. The encoding after it must still start from nothing.
    EXPECT_THROW((void)encode(std::numeric_limits<double>::quiet_NaN(),
                     [](ObjectWriter& w, double value) {
                         w.field("ok", 1);
                         w.field("nan", value);
                     }),
        JsonError);
    EXPECT_EQ(encode(1, inner), R"({"inner":1})");
}

TEST(Writing, NonFiniteNumbersAreRefused)
{
    for (double value : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity() }) {
        EXPECT_THROW(object([&](ObjectWriter& w) { w.field("v", value); }), JsonError);
        // The tree refuses such numbers as well, so none can enter a document by way of an
        // embedded Value.
        EXPECT_THROW((void)Value::number(value), JsonError);
    }
    EXPECT_THROW(object([](ObjectWriter& w) { w.field("v", std::numeric_limits<float>::infinity()); }), JsonError);
}

TEST(Writing, StringsAreEscapedAsJsonRequires)
{
    // Only the quote, the backslash and characters below U+0020 are escaped, with the short form
    // where JSON has one. DEL, the slash and characters beyond ASCII pass through as they are.
    EXPECT_EQ(object([](ObjectWriter& w) { w.field("k\"ey", std::string("q\" b\\ \n\r\t\b\f \x01\x1f\x7f / 中 😀")); }),
        "{\"k\\\"ey\":\"q\\\" b\\\\ \\n\\r\\t\\b\\f \\u0001\\u001f\x7f / 中 😀\"}");
    // The length is given because construction from the bare literal would stop at the zero byte.
    EXPECT_EQ(object([](ObjectWriter& w) { w.field("nul", std::string("a\0b", 3)); }), R"({"nul":"a\u0000b"})");
    EXPECT_EQ(object([](ObjectWriter& w) {
        w.field("", 1);
        // Keys take the same escaping as values, and an empty key is allowed. The empty text of
        // "k" is written even in the mode that omits defaults, because this call names no default
        // to compare with.
        w.field("曲\t", "\xff");
        w.field("k", "");
    }),
        "{\"\":1,\"曲\\t\":\"\xEF\xBF\xBD\",\"k\":\"\"}");
}

TEST(Writing, IllFormedUtf8BecomesReplacementCharacters)
{
    // One replacement stands for the longest start of a valid sequence, and otherwise for a single
    // byte. E4 B8 could still become a character and gives one mark. After ED no byte above 9F may
    // follow, so ED A0 80 gives three. The literals with FF are split because a hex escape would
    // take the following "b" as another digit.
    const struct {
        std::string input;
        std::string written;
    } cases[] = {
        { "a\xFF"
          "b",
            "a\uFFFD"
            "b" },
        { "\xC0\xAF", "\uFFFD\uFFFD" }, // overlong
        { "\xE4\xB8", "\uFFFD" }, // cut short: one maximal subpart
        { "\xE4\xB8x", "\uFFFDx" },
        { "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD" }, // surrogate
        { "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD" }, // beyond U+10FFFF
        { "\xF0\x9F\x98", "\uFFFD" },
        { "\x80中", "\uFFFD中" },
    };
    for (const auto& c : cases) {
        std::string out;
        ValueWriter(out, WriteMode::OmitDefaults).value(c.input);
        EXPECT_EQ(out, "\"" + c.written + "\"");
        EXPECT_EQ(parse(out).asString(), c.written); // and the result is valid JSON
    }
    EXPECT_EQ(object([](ObjectWriter& w) { w.field("\xFF", 1); }), "{\"\uFFFD\":1}");
}

TEST(Writing, MapsTakeTextOrIntegerKeysInTheirOrder)
{
    // A std::map hands out its keys in numeric order, -2 before 10, while the vector of pairs
    // keeps "b" before "a". The writer follows the container and does not sort.
    const std::map<std::int32_t, std::string> byId = { { 10, "x" }, { -2, "y" } };
    const std::vector<std::pair<std::string, double>> accuracies = { { "b", 1.5 }, { "a", 100.0 } };
    EXPECT_EQ(object([&](ObjectWriter& w) {
        w.map("ids", byId);
        w.map("acc", accuracies);
    }),
        R"({"ids":{"-2":"y","10":"x"},"acc":{"b":1.5,"a":100.0}})");
}

TEST(Writing, TreesAreEmbeddedAsTheyAre)
{
    // The number keeps its text, 1.50 and not 1.5, and the null stays although nulls of record
    // fields are left out in this mode.
    const Value kept = parse(R"({"keep":[1.50,{"b":1,"a":2}],"n":null})");
    EXPECT_EQ(object([&](ObjectWriter& w) {
        w.field("op", "sync");
        w.field("body", kept);
    }),
        R"({"op":"sync","body":{"keep":[1.50,{"b":1,"a":2}],"n":null}})");
}

TEST(RoundTrip, RecordsSurviveBothModes)
{
    sample::Track full = smallTrack();
    full.newTab = true;
    full.rating = 1.0e-4;
    full.best = sample::Chart { 15, 9, "9.1" };
    // A floor of -1 and an empty floorName must come back as values, not as none.
    full.history = { sample::Chart { 1, std::nullopt, std::nullopt }, sample::Chart { 2, -1, "" } };
    full.notes = { { 4, { 100, 200, 300, 400 } } };
    for (const sample::Track& track : { smallTrack(), full }) {
        for (WriteMode mode : { WriteMode::OmitDefaults, WriteMode::WriteDefaults }) {
            const std::string text = encode(track, sample::encodeTrack, mode);
            // With defaults omitted, equality holds only if the decoder fills in the same defaults
            // the encoder compared with. Changing a default on one side alone breaks this check.
            EXPECT_EQ(decode(text, sample::decodeTrack), track) << text;
        }
    }
}

TEST(RoundTrip, ListsOfRecords)
{
    // The first chart has all its fields and the second only its level, so the list shows both
    // shapes, and the default mode leaves out the nulls of the second.
    const std::vector<sample::Chart> charts = { { 1, 2, "a" }, { 3, std::nullopt, std::nullopt } };
    const std::string text = encodeList(charts, sample::encodeChart);
    EXPECT_EQ(text, R"([{"level":1,"floor":2,"floorName":"a"},{"level":3}])");
    EXPECT_EQ(decodeList(text, sample::decodeChart), charts);
}

} // namespace
