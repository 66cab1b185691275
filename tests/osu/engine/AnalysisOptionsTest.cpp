/*
 * Covers the options sent with an analysis: how they are normalised, written as JSON and adjusted
 * to a score's mods. Normalising replaces a value outside the supported set with its default,
 * while decoding keeps such a value as it was read. Code that needs supported values must
 * therefore normalise after decoding. The mods path is expected to give options that normalising
 * leaves unchanged.
 */
#include "osu/engine/AnalysisOptions.h"
#include "fixtures/osu/OsuPrinting.h"

#include "core/json/Codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace osu::engine {
namespace {

AnalysisOptions decodedOptions(std::string_view json)
{
    return core::json::decode(json, decodeAnalysisOptions);
}

std::string encodedOptions(const AnalysisOptions& options)
{
    return core::json::encode(options, encodeAnalysisOptions);
}

class SpeedRateTest : public ::testing::TestWithParam<std::pair<double, double>> { };

TEST_P(SpeedRateTest, KeepsASupportedRateAndReplacesAnyOther)
{
    // The pair holds the rate given and the rate expected after normalising.
    AnalysisOptions options;
    options.speedRate = GetParam().first;
    EXPECT_EQ(options.normalized().speedRate, GetParam().second) << GetParam().first;
}

INSTANTIATE_TEST_SUITE_P(Rates, SpeedRateTest,
    ::testing::Values(std::pair(0.0099, 1.0), std::pair(2.0001, 1.0), std::pair(0.01, 0.01), std::pair(2.0, 2.0),
        std::pair(1.23, 1.23), std::pair(0.0, 1.0), std::pair(-1.5, 1.0),
        std::pair(std::numeric_limits<double>::quiet_NaN(), 1.0),
        std::pair(std::numeric_limits<double>::infinity(), 1.0),
        std::pair(-std::numeric_limits<double>::infinity(), 1.0)));

// The first four fields are raw input, and the last is the whole normalised result, with the speed
// rate left at its default.
struct TextCase {
    const char* algorithm;
    std::optional<std::string> odFlag;
    std::optional<std::string> cvtFlag;
    const char* etterna;
    AnalysisOptions expected;
};

class TextFieldsTest : public ::testing::TestWithParam<TextCase> { };

TEST_P(TextFieldsTest, KeepsOnlyListedValues)
{
    AnalysisOptions options;
    options.algorithm = GetParam().algorithm;
    options.odFlag = GetParam().odFlag;
    options.cvtFlag = GetParam().cvtFlag;
    options.etternaVersion = GetParam().etterna;
    EXPECT_EQ(options.normalized(), GetParam().expected) << options.normalized().toString();
    // Normalising twice must equal normalising once, so callers may repeat it without changing the
    // options.
    EXPECT_EQ(options.normalized().normalized(), options.normalized());
}

// Matching is exact, including case: "mixed" falls back to "Mixed", and "hr" and "Hr" both become
// no flag. Each field falls back by itself, so the unknown "Tovel" is replaced while its "HO"
// stays. "0.68.0" is not listed, although "0.68.0-Unofficial" is.
INSTANTIATE_TEST_SUITE_P(Fields, TextFieldsTest,
    ::testing::Values(TextCase { "mixed", "hr", "ho", "0.68.0", AnalysisOptions {} },
        TextCase { "Companella", "HR", "IN", "0.68.0-Unofficial",
            AnalysisOptions { "Companella", 1.0, "HR", "IN", "0.68.0-Unofficial" } },
        TextCase {
            "Korvo", "Hr", "", "0.75.0", AnalysisOptions { "Korvo", 1.0, std::nullopt, std::nullopt, "0.75.0" } },
        TextCase { "Tovel", "", "HO", "0.72.3", AnalysisOptions { "Mixed", 1.0, std::nullopt, "HO", "0.72.3" } },
        TextCase {
            "Quorin", "EZ", std::nullopt, "", AnalysisOptions { "Quorin", 1.0, "EZ", std::nullopt, "0.72.3" } }));

TEST(AnalysisOptionsTest, OffersTheTables)
{
    EXPECT_EQ(kAnalysisAlgorithms.front(), "Mixed");
    // The default version is not the first in its table, so the first entry must not be taken for
    // the default.
    EXPECT_EQ(kEtternaVersions[2], AnalysisOptions {}.etternaVersion);
    EXPECT_EQ(kSpeedRates.size(), 16u);
    for (std::size_t i = 0; i < kSpeedRates.size(); ++i) {
        // The steps run from 0.75 to 1.50 by 0.05; index 3 gives 0.90. Rounding to two decimals
        // removes the binary error of the sum, which lets the exact comparison with the table
        // hold.
        EXPECT_EQ(kSpeedRates[i], std::round((0.75 + 0.05 * static_cast<double>(i)) * 100) / 100);
    }
    EXPECT_EQ(kSpeedRates[3], 0.90);
    EXPECT_EQ(kRatePresets[1].second, "原速");
}

TEST(AnalysisOptionsTest, ComparesEveryField)
{
    AnalysisOptions inverted;
    inverted.cvtFlag = "IN";
    EXPECT_NE(AnalysisOptions {}, inverted);
    AnalysisOptions nan;
    nan.speedRate = std::numeric_limits<double>::quiet_NaN();
    // A plain double comparison would say that NaN differs from itself. Here options with a NaN
    // rate equal themselves.
    EXPECT_EQ(nan, nan);
    EXPECT_EQ(AnalysisOptions {}.toString(),
        "AnalysisOptions(algorithm=Mixed, speedRate=1.0, odFlag=null, cvtFlag=null, etternaVersion=0.72.3)");
}

TEST(AnalysisOptionsJsonTest, WritesOnlyWhatDiffersFromTheDefaults)
{
    EXPECT_EQ(encodedOptions(AnalysisOptions {}), "{}");
    EXPECT_EQ(decodedOptions("{}"), AnalysisOptions {});
    EXPECT_EQ(decodedOptions(R"({"speedRate":1.5})"),
        (AnalysisOptions { "Mixed", 1.5, std::nullopt, std::nullopt, "0.72.3" }));
    const AnalysisOptions full { "Roxy", 1.25, "EZ", "HO", "0.70.0" };
    EXPECT_EQ(encodedOptions(full),
        R"({"algorithm":"Roxy","speedRate":1.25,"odFlag":"EZ","cvtFlag":"HO","etternaVersion":"0.70.0"})");
    EXPECT_EQ(decodedOptions(encodedOptions(full)), full);
}

TEST(AnalysisOptionsJsonTest, ReadsWithoutNormalisingAndTakesNullForTheDefault)
{
    // The rate 5 and the unknown algorithm are accepted because they have the right JSON type;
    // only a wrong type, such as a text for the rate, throws.
    EXPECT_EQ(decodedOptions(R"({"speedRate":5,"algorithm":"nope"})").speedRate, 5.0);
    EXPECT_EQ(decodedOptions(R"({"speedRate":null,"algorithm":null,"odFlag":null,"extra":[1]})"), AnalysisOptions {});
    EXPECT_THROW(static_cast<void>(decodedOptions(R"({"speedRate":"1.5"})")), core::json::JsonError);
    EXPECT_THROW(static_cast<void>(decodedOptions(R"({"odFlag":1})")), core::json::JsonError);
}

TEST(AnalysisOptionsJsonTest, WritesARateThatIsNotFiniteAsTheDefault)
{
    AnalysisOptions options;
    options.speedRate = std::numeric_limits<double>::infinity();
    EXPECT_EQ(encodedOptions(options), "{}");
    EXPECT_EQ(decodedOptions(encodedOptions(options)).speedRate, 1.0);
}

TEST(ScoreModsTest, AScoresModsSetTheRateTheOdAndTheConversion)
{
    // Every chosen field starts away from its default, so the cases show which ones the mods
    // overwrite and which survive. The rate and both flags are replaced even when the mods name
    // none of them: "NM" gives 1.0 and no flags.
    AnalysisOptions chosen;
    chosen.algorithm = "Roxy";
    chosen.speedRate = 1.25;
    chosen.odFlag = "EZ";
    chosen.cvtFlag = "IN";
    chosen.etternaVersion = "0.74.0";
    struct Case {
        const char* mods;
        double rate;
        std::optional<std::string> od;
        std::optional<std::string> conversion;
    };
    // Mods that contradict each other cancel out: DT with HT gives 1.0, HR with EZ gives no od
    // flag, and IN with HO gives no conversion. The text is matched by whole words, so "HDT" is
    // not read as containing DT.
    for (const Case& c :
        { Case { "NM", 1.0, std::nullopt, std::nullopt }, Case { "HD DT", 1.5, std::nullopt, std::nullopt },
            Case { "NC HR", 1.5, "HR", std::nullopt }, Case { "HT EZ HO", 0.75, "EZ", "HO" },
            Case { "DC IN", 0.75, std::nullopt, "IN" }, Case { "DT HT HR EZ IN HO", 1.0, std::nullopt, std::nullopt },
            Case { "HDT", 1.0, std::nullopt, std::nullopt } }) {
        const AnalysisOptions asked = withScoreMods(chosen, c.mods);
        EXPECT_EQ(asked.speedRate, c.rate) << c.mods;
        EXPECT_EQ(asked.odFlag, c.od) << c.mods;
        EXPECT_EQ(asked.cvtFlag, c.conversion) << c.mods;
        EXPECT_EQ(asked.algorithm, "Roxy") << "the user's algorithm stays";
        EXPECT_EQ(asked.etternaVersion, "0.74.0");
        EXPECT_EQ(asked, asked.normalized()) << c.mods;
    }
}

} // namespace
} // namespace osu::engine
