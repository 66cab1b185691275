/*
 * Feeds texts to parse and checks either the resulting tree or the JsonError it throws. Accepted
 * input is judged by kinds, number literals, member order and written-back text, rejected input by
 * the exception type and, in some tests, by its message. Several tests look for state carried over
 * between calls: a parse after a failure, parses in four threads at once, and a small parse after
 * a very large one. The locale test changes process-wide state and restores it before its check.
 */
#include "core/json/Parser.h"
#include "core/json/JsonError.h"
#include "core/json/Value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <thread>
#include <vector>

namespace {

using core::json::JsonError;
using core::json::Kind;
using core::json::parse;
using core::json::Value;

// Joins the keys in member order with a semicolon after each, so {"a":1,"b":2} gives "a;b;". One
// string comparison then covers order, count and repeats.
std::string keysOf(const Value& object)
{
    std::string keys;
    for (const auto& member : object.members()) {
        keys += member.key + ";";
    }
    return keys;
}

TEST(Parse, ReadsEveryKind)
{
    const Value v = parse(R"({"n":null,"t":true,"f":false,"i":-12,"d":0.5,"s":"中\u00e9\n","a":[1,[]],"o":{}})");
    ASSERT_TRUE(v.isObject());
    EXPECT_EQ(v.find("n")->kind(), Kind::Null);
    EXPECT_TRUE(v.find("t")->asBool());
    EXPECT_FALSE(v.find("f")->asBool());
    EXPECT_EQ(v.find("i")->literal(), "-12");
    EXPECT_EQ(v.find("d")->literal(), "0.5");
    EXPECT_EQ(v.find("s")->asString(), "中é\n");
    ASSERT_EQ(v.find("a")->elements().size(), 2U);
    EXPECT_TRUE(v.find("a")->elements()[1].isArray());
    EXPECT_TRUE(v.find("o")->members().empty());
    EXPECT_EQ(v.find("missing"), nullptr);
}

TEST(Parse, KeepsEachNumberLiteralAsWritten)
{
    // Converting to a number and back would change many of these: 1.50 would lose its zero, the
    // 30-digit integer its last digits, and 2.5e-400 would become 0. Each literal is read inside
    // an array, alone up to the very end of the input, and between spaces.
    for (const char* literal : { "1.50", "1e2", "1E+2", "-0", "0", "-0.0", "9223372036854775807",
             "-9223372036854775808", "18446744073709551615", "123456789012345678901234567890", "2.5e-400" }) {
        SCOPED_TRACE(literal);
        const Value v = parse(std::string("[") + literal + "," + literal + "]");
        EXPECT_EQ(v.elements()[0].literal(), literal);
        EXPECT_EQ(v.elements()[1].literal(), literal);
        EXPECT_EQ(parse(literal).literal(), literal);
        EXPECT_EQ(parse(std::string(" ") + literal + " ").literal(), literal);
    }
}

TEST(Parse, NumberLiteralsDoNotDependOnTheCLocale)
{
    // The UI layer sets the C locale from the environment; some locales write "1,5".
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool switched = false;
    for (const char* name : { "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE" }) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    }
    // setlocale returns null for a locale that is not installed and changes nothing, so this early
    // exit has nothing to restore.
    if (!switched) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const Value v = parse("[1.50,-2.5e3,0.1]");
    // The old name was copied into a string because a later setlocale call may overwrite the
    // buffer it came from. Restoring it before the check means that a failed expectation cannot
    // leave the locale switched.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(v.toText(), "[1.50,-2.5e3,0.1]");
}

TEST(Parse, KeepsMemberOrder)
{
    EXPECT_EQ(keysOf(parse(R"({"z":1,"a":2,"m":3,"b":4})")), "z;a;m;b;");
}

TEST(Parse, RepeatedKeysOfEveryLengthKeepFirstPositionAndLastValue)
{
    // Keys up to 16 bytes and longer ones are found again by different hashes.
    for (const std::string& stem : { std::string("k"), std::string("key-"), std::string("a-longer-key-"),
             std::string("a-key-well-past-sixteen-bytes-") }) {
        SCOPED_TRACE(stem);
        std::string text = "{";
        for (int i = 0; i < 40; ++i) {
            text += "\"" + stem + std::to_string(i) + "\":" + std::to_string(i) + ",";
        }
        // Keys 7 and 39 come again after all 40 are in place. The count must stay 40, both must
        // keep their index with the new value, and index 8 shows that a neighbour was not touched.
        text += "\"" + stem + "7\":\"again\",\"" + stem + "39\":null}";
        const Value v = parse(text);
        ASSERT_EQ(v.members().size(), 40U);
        EXPECT_EQ(v.members()[7].key, stem + "7");
        EXPECT_EQ(v.members()[7].value.asString(), "again");
        EXPECT_TRUE(v.members()[39].value.isNull());
        EXPECT_EQ(v.members()[8].value.literal(), "8");
    }
}

TEST(Parse, RepeatedKeyKeepsFirstPositionAndLastValue)
{
    const Value small = parse(R"({"a":1,"b":2,"a":3,"c":4,"a":5})");
    EXPECT_EQ(keysOf(small), "a;b;c;");
    EXPECT_EQ(small.find("a")->literal(), "5");

    // Large objects take another path to find repeats.
    std::string text = "{";
    for (char tens = '0'; tens < '4'; ++tens) {
        for (char units = '0'; units <= '9'; ++units) {
            // A leading zero is left out, so tens '0' with units '7' gives k7 and tens '3' with
            // units '9' gives k39. Each key's number is therefore also its member index.
            const std::string number = tens == '0' ? std::string { units } : std::string { tens, units };
            text += "\"k" + number + "\":" + number + ",";
        }
    }
    // k3 is repeated twice, first with a string and then with null, so the expected null shows
    // that the latest repeat wins and not the first one.
    text += R"("k3":"last","k0":true,"k3":null})";
    const Value large = parse(text);
    ASSERT_EQ(large.members().size(), 40U);
    EXPECT_EQ(large.members()[0].key, "k0");
    EXPECT_TRUE(large.members()[0].value.asBool());
    EXPECT_EQ(large.members()[3].key, "k3");
    EXPECT_TRUE(large.members()[3].value.isNull());
    EXPECT_EQ(large.members()[39].key, "k39");
}

TEST(Parse, RefusesWhatStrictJsonRefuses)
{
    // Some entries look valid at first sight. 1e999 fits the grammar but overflows a double, and
    // the byte order mark at the end has no value after it. C0 AF is an overlong UTF-8 form, ED A0
    // 80 encodes a surrogate, and E4 B8 is a three-byte character cut short. These are C strings,
    // so texts with a NUL byte need the separate loop below.
    for (const char* text : {
             "",
             " ",
             "{",
             "[1,]",
             R"({"a":1,})",
             "{a:1}",
             "{'a':1}",
             "['a']",
             "[1] // note",
             "/* c */ 1",
             "NaN",
             "Infinity",
             "-",
             "01",
             "1.",
             ".5",
             "+1",
             "[1] [2]",
             "tru",
             "\"unterminated",
             "\"tab\tinside\"",
             "\"\\x41\"",
             "1e999",
             "-1e400",
             "\"\xFF\"",
             "\"\xC0\xAF\"",
             "\"\xED\xA0\x80\"",
             "\"\xE4\xB8\"",
             "[\x80]",
             // Tokens that run together or are cut short, where a lazy reader could stop early.
             "[1 2]",
             "1 2",
             "\"a\" \"b\"",
             "null null",
             "[1]]",
             "{\"a\":1}}",
             "[[1]",
             "[1,2",
             "{\"a\" 1}",
             "{\"a\":1 \"b\":2}",
             "{\"a\"}",
             "{\"a\":}",
             "{,}",
             "[,1]",
             "[1,,2]",
             "\"a\"x",
             "[\"a\"x]",
             "{\"a\"x:1}",
             "[\"a\"1]",
             // A string value followed by a colon, with the brace that would balance the rest.
             "{\"a\":\"x\":1}}",
             "{\"a\":\"x\":\"y\"}}",
             "{\"a\":\"x\":{\"b\":1}}}",
             "{\"a\":\"x\":1,\"b\":2}}",
             "[{\"a\":\"x\":1}}]",
             "[\"x\":1]]",
             "[1]x",
             "truex",
             "[truex]",
             "[nul]",
             "nullx",
             "[-]",
             "[--1]",
             "[1.5e]",
             "[0x10]",
             "[1e5.5]",
             "[1\f]",
             "\f[1]",
             "\"\\ud800\"",
             "\"\\udc00\"",
             "\"\\ud800\\u0041\"",
             "[\"\\u00\"]",
             "\xEF\xBB\xBF",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)parse(text), JsonError);
    }
    using namespace std::string_literals;
    // A NUL byte does not end the input: what follows it still counts.
    for (const std::string& text : { "[1]\0[2]"s, "[\"a\0\"]"s, "{\"a\0\":1}"s, "\0"s }) {
        // The s suffix keeps the bytes after the NUL, and PrintToString makes that byte visible in
        // the trace of a failure.
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_THROW((void)parse(text), JsonError);
    }
}

TEST(Parse, RefusesOnlyNumbersBeyondTheDoubleRange)
{
    // The value decides, not the size of the exponent: 0.0001e312 is 1e308 and fits, zero stays
    // zero under a huge exponent, and a result too small for a double is accepted rather than
    // refused.
    for (const char* literal : { "1.7976931348623157e308", "0.0001e312", "-1e308", "1e-99999999999999999999",
             "0e99999999999999999999", "0.0e400" }) {
        SCOPED_TRACE(literal);
        EXPECT_EQ(parse(std::string("[") + literal + "]").elements()[0].literal(), literal);
    }
    // A 2 followed by 308 zeros is 2e308, above the double maximum of about 1.798e308, and reaches
    // it without any exponent.
    const std::string twoE308 = "2" + std::string(308, '0');
    for (const std::string& literal : { std::string("1.7976931348623159e308"), std::string("17976931348623159e292"),
             std::string("1e309"), std::string("-0.00001e314"), twoE308, std::string("1e99999999999999999999") }) {
        SCOPED_TRACE(literal);
        EXPECT_THROW((void)parse("[" + literal + "]"), JsonError);
    }
}

TEST(Parse, ReadsEscapesInStringsAndKeys)
{
    const Value v = parse(R"({"plain":"a b","esc\u0061ped":"q\"uote\\ \/ \u00e9\ud83d\ude00\t","\"":"\u0000"})");
    ASSERT_EQ(v.members().size(), 3U);
    EXPECT_EQ(v.members()[0].key, "plain");
    EXPECT_EQ(v.members()[0].value.asString(), "a b");
    EXPECT_EQ(v.members()[1].key, "escaped");
    EXPECT_EQ(v.members()[1].value.asString(), "q\"uote\\ / \u00e9\U0001F600\t");
    EXPECT_EQ(v.members()[2].key, "\"");
    EXPECT_EQ(v.members()[2].value.asString(), std::string(1, '\0'));
    EXPECT_EQ(parse(R"("\\")").asString(), "\\");
}

TEST(Parse, FailureIsAnArgumentFailureThatSaysWhere)
{
    // Caught as core::InvalidArgument, so code that knows only this type also handles malformed
    // JSON. The unexpected brace is the eleventh character, which gives column 11.
    try {
        (void)parse("{\"a\":[1,2,}");
        FAIL() << "parsed";
    } catch (const core::InvalidArgument& error) {
        EXPECT_NE(std::string(error.what()).find("Malformed JSON: parse error at line 1, column 11"), std::string::npos)
            << error.what();
    }
}

TEST(Parse, FailuresNameTheLineAndColumnOfTheFault)
{
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        { "[1,\n2,\n]", "line 3, column 1" },
        { "{\"a\":\n\n  [x]}", "line 3, column 4" },
        { "[1 2]", "line 1, column 4" },
        { "{\"a\":1}}", "line 1, column 8" },
        { "\"a\" \"b\"", "line 1, column 5" },
        { "[\n 1e999]", "line 2, column 2" },
        { "[1,2", "line 1, column 5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("parse error at ") + c.where), std::string::npos)
                << error.what();
        }
    }
}

TEST(Parse, AFailureLeavesNothingBehindForTheNextDocument)
{
    // Both texts fail with several containers still open, one because the input ends and one on a
    // bad token. The two parses that follow on the same thread must show none of those partial
    // values.
    EXPECT_THROW((void)parse(R"([1,{"a":[2,{"b":"c")"), JsonError);
    EXPECT_THROW((void)parse(R"({"k":[1,2,{"x":tru}]})"), JsonError);
    EXPECT_EQ(parse(R"({"k":[3]})").toText(), R"({"k":[3]})");
    EXPECT_EQ(parse("[4]").toText(), "[4]");
}

TEST(Parse, ThreadsParseAtTheSameTime)
{
    // The vector gets its full size before any thread starts, and each thread writes only to its
    // own slot, so no lock is needed. A slot ends up holding "same" or the first text that
    // differed, and is read only after every join.
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&results, t] {
            const std::string text = R"({"thread":)" + std::to_string(t) + R"(,"values":[1.5,"two",{"three":[3]}]})";
            for (int round = 0; round < 200; ++round) {
                const std::string written = parse(text).toText();
                if (written != text) {
                    results[t] = written;
                    return;
                }
            }
            results[t] = "same";
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_THAT(results, testing::Each("same"));
}

TEST(Parse, ReadsADocumentLargerThanTheBuffersAThreadKeeps)
{
    // 9 << 20 is 9,437,184 bytes in a single string. The small parse afterwards checks that the
    // thread still works normally once such a document is done.
    const std::string text = "[\"" + std::string(9 << 20, 'x') + "\",1]";
    const Value v = parse(text);
    EXPECT_EQ(v.elements()[0].asString().size(), std::size_t { 9 << 20 });
    EXPECT_EQ(parse("[2]").toText(), "[2]");
}

TEST(Parse, AcceptsNestingUpToTheLimit)
{
    const std::size_t depth = core::json::kMaxDepth;
    const Value v = parse(std::string(depth, '[') + std::string(depth, ']'));
    EXPECT_TRUE(v.isArray());
    // The innermost container is an object here, with depth - 1 arrays around it, so objects and
    // arrays together reach the same limit.
    const Value o = parse(std::string(depth - 1, '[') + "{}" + std::string(depth - 1, ']'));
    EXPECT_TRUE(o.isArray());
}

TEST(Parse, RefusesNestingBeyondTheLimit)
{
    const std::size_t depth = core::json::kMaxDepth + 1;
    EXPECT_THROW((void)parse(std::string(depth, '[') + std::string(depth, ']')), JsonError);
    // Hostile input fails fast instead of exhausting the stack.
    try {
        (void)parse(std::string(1'000'000, '['));
        FAIL() << "parsed";
    } catch (const JsonError& error) {
        // The limit is spelled out as a number in this check, while the other depths come from
        // kMaxDepth. A change to the limit has to be made here too.
        EXPECT_NE(std::string(error.what()).find("nesting deeper than 512 levels"), std::string::npos) << error.what();
    }
}

TEST(Parse, SkipsALeadingByteOrderMark)
{
    EXPECT_EQ(parse("\xEF\xBB\xBF[1]").elements()[0].literal(), "1");
}

TEST(Parse, WritesBackTheSameCompactText)
{
    const std::string text = R"({"b":[1.50,-0,1e2,"é\"\\\n",true,null,{}],"a":{"x":[]}})";
    EXPECT_EQ(parse(text).toText(), text);
}

} // namespace
