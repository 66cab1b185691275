// The tree parser against an independent one (RapidJSON, numbers kept as their text) on the
// shipped documents, the shared real data and generated documents: same acceptance, same trees,
// literals included.

#include "support/JsonReference.h"
#include "support/SharedData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

// Both accept the document with the same tree, or both refuse it.
void expectAgreement(const std::string& text, const std::string& name)
{
    // This assertion returns only from this helper, not from the test that called it. A loop that
    // should stop at the first disagreement has to ask HasFatalFailure() after the call.
    ASSERT_EQ(testing_support::readerDisagreement(text), std::nullopt) << name << "\n" << text;
}

// Binary mode keeps line ends and a byte order mark as they are on disk, so both parsers see the
// real bytes. A file that cannot be opened comes back as empty text, not as an error.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

TEST(Differential, ShippedDocuments)
{
    // Counted so that a folder without JSON files fails the test instead of passing with nothing
    // compared.
    std::size_t documents = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SCORVANE_SOURCE_DIR "/resources")) {
        if (entry.path().extension() == ".json") {
            expectAgreement(fileText(entry.path()), entry.path().filename().string());
            ++documents;
        }
    }
    EXPECT_GT(documents, 0U);
}

TEST(Differential, SharedSongDatabases)
{
    for (const char* name : { "varchive-songs.json", "varchive-songs-raw-2025-04.json" }) {
        const std::optional<std::string> text = testing_support::sharedDataFile(name);
        if (!text) {
            // The skip leaves the test at once: if the first file is absent, the second is not
            // tried, and if only the second is absent, the first has already been compared.
            GTEST_SKIP() << "no shared data";
        }
        expectAgreement(*text, name);
    }
}

// Random documents: every kind, escapes and characters beyond ASCII, number forms, blanks between
// tokens, repeated keys and nesting.
class DocumentMaker {
public:
    explicit DocumentMaker(std::uint32_t seed)
        : random_(seed)
    {
    }

    std::string document()
    {
        std::string out;
        blanks(out);
        value(out, 0);
        blanks(out);
        return out;
    }

private:
    // The distribution includes its upper bound, hence n - 1. n must be at least 1, since 0 would
    // wrap to the largest size_t.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    void blanks(std::string& out)
    {
        static constexpr std::string_view kBlanks[] = { "", "", "", " ", "\n", "\t", "\r\n    ", "  " };
        out += kBlanks[pick(std::size(kBlanks))];
    }

    void value(std::string& out, int depth)
    {
        // Kinds 0 to 4 are scalars, so past depth 5 no further container can open and the
        // recursion ends. At most six containers nest, at depths 0 to 5, with scalars at depth 6.
        // Above that limit an object comes up twice as often as an array.
        const std::size_t kind = pick(depth > 5 ? 5 : 8);
        switch (kind) {
        case 0:
            out += "null";
            return;
        case 1:
            out += pick(2) ? "true" : "false";
            return;
        case 2:
        case 3:
            number(out);
            return;
        case 4:
            string(out);
            return;
        case 5:
            array(out, depth);
            return;
        default:
            object(out, depth);
            return;
        }
    }

    void number(std::string& out)
    {
        static constexpr std::string_view kNumbers[] = { "0", "-0", "7", "-12", "1.50", "0.001", "1e2", "1E+9",
            "-2.5e-3", "123456789012345678901234567890", "9223372036854775807", "-9223372036854775808",
            "18446744073709551616", "3.141592653589793238462643", "1e308", "2.5e-400", "100.0", "5.3" };
        out += kNumbers[pick(std::size(kNumbers))];
    }

    void string(std::string& out)
    {
        // The pieces are JSON source text, already escaped, so any sequence of them is a
        // well-formed string. The surrogate pair is one piece because half of it alone would not
        // be.
        static constexpr std::string_view kPieces[] = { "a", "Kamui", " ", "비상", "神威", "é", "😀", "\\\"", "\\\\",
            "\\n", "\\t", "\\u00e9", "\\ud83d\\ude00", "\\/", "4B", "NM", "title", "" };
        out += '"';
        const std::size_t pieces = pick(6);
        for (std::size_t i = 0; i < pieces; ++i) {
            out += kPieces[pick(std::size(kPieces))];
        }
        out += '"';
    }

    void array(std::string& out, int depth)
    {
        out += '[';
        const std::size_t n = pick(5);
        for (std::size_t i = 0; i < n; ++i) {
            blanks(out);
            value(out, depth + 1);
            blanks(out);
            out += i + 1 < n ? "," : "";
        }
        out += ']';
    }

    void object(std::string& out, int depth)
    {
        // The plain and the escaped spelling of "a" are different bytes but the same key, so
        // repeats must be judged after unescaping.
        static constexpr std::string_view kKeys[] = { "\"a\"", "\"b\"", "\"title\"", "\"score\"", "\"4B\"",
            "\"\\u0061\"", "\"비상\"", "\"\"", "\"djPowerConversion\"", "\"a\\\"b\"" };
        out += '{';
        // Many members now and then, so that the hashed check of repeated keys runs too.
        const std::size_t n = pick(10) == 0 ? 20 + pick(30) : pick(6);
        for (std::size_t i = 0; i < n; ++i) {
            blanks(out);
            // Only the large objects, of 20 to 49 members, get here. About two thirds of their
            // keys come from k0 to k39, enough different names to fill a table and few enough to
            // repeat often.
            if (n > 12 && pick(3) != 0) {
                out += "\"k" + std::to_string(pick(40)) + "\"";
            } else {
                out += kKeys[pick(std::size(kKeys))];
            }
            blanks(out);
            out += ':';
            blanks(out);
            value(out, depth + 1);
            blanks(out);
            out += i + 1 < n ? "," : "";
        }
        out += '}';
    }

    // The state runs on from one document to the next, so document 500 can be had again only by
    // making the 500 before it from the same seed.
    std::mt19937 random_;
};

TEST(Differential, GeneratedDocuments)
{
    DocumentMaker maker(20260401);
    for (int i = 0; i < 3000; ++i) {
        expectAgreement(maker.document(), "generated document " + std::to_string(i));
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Damaged documents: both refuse, or both accept the same tree.
TEST(Differential, DamagedDocuments)
{
    DocumentMaker maker(7);
    std::mt19937 random(11);
    static constexpr std::string_view kDamage[] = { ",", "]", "}", "\"", "x", " ", "\\", "1", "{", "[", ":" };
    for (int i = 0; i < 2000; ++i) {
        std::string text = maker.document();
        // The upper bound is text.size() itself, so that damage can also land after the last byte.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        const std::string_view damage
            = kDamage[std::uniform_int_distribution<std::size_t>(0, std::size(kDamage) - 1)(random)];
        // Even rounds delete one byte and odd rounds insert. An even round that drew the end
        // position has nothing to delete and appends instead. Positions count bytes, so a cut or
        // an insertion may fall inside a multi-byte character and leave ill-formed UTF-8.
        if (i % 2 == 0 && at < text.size()) {
            text.erase(at, 1);
        } else {
            text.insert(at, damage);
        }
        expectAgreement(text, "damaged document " + std::to_string(i));
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
