/*
 * Tests when the factor between DJ POWER and the conversion score can be derived from a snapshot.
 * The factor is 10000 divided by the stated maximum, but it is given only if the DJ class figures
 * agree with the records. The refusal cases start from one agreeing snapshot and spoil it in a
 * single respect, so a case shows which disagreement is enough to get nullopt.
 */
#include "djmax/domain/ConversionFactor.h"
#include "djmax/domain/Snapshot.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace djmax {
namespace {

/// No records, DJ POWER sum 0.05, max 10000, conversion 0.04: the factor is exactly 1.0.
Snapshot agreeingSnapshot()
{
    return Snapshot { Scores { true, 9, "nick", 4, 0, {} },
        DjClass { true, 9, "nick", 0.05, 0.04, "BEGINNER I", 10000.0 }, std::nullopt, 1 };
}

TEST(ConversionFactor, IsTenThousandOverTheMaximumWhenTheFiguresAgree)
{
    // Small differences are tolerated: the board of no records totals 0 against a stated sum of
    // 0.05, and 1.0 × 0.05 is 0.01 away from the stated conversion of 0.04.
    EXPECT_EQ(conversionFactor(agreeingSnapshot()), 1.0);
}

// The change is made on a fresh snapshot for each case, so cases can't affect one another.
struct Disagreement {
    const char* name;
    std::function<void(Snapshot&)> apply;
};

class ConversionFactorRefusal : public ::testing::TestWithParam<Disagreement> { };

TEST_P(ConversionFactorRefusal, GivesNothing)
{
    Snapshot snapshot = agreeingSnapshot();
    GetParam().apply(snapshot);
    EXPECT_EQ(conversionFactor(snapshot), std::nullopt);
}

// Both arguments are optional because an absent value is itself a case: without newTab the record
// can't be assigned to a part of the board.
Record factorRecord(std::optional<bool> newTab, std::optional<double> djpower)
{
    Record r;
    r.title = 1;
    r.pattern = "NM";
    r.level = 3;
    r.score = 99.0;
    r.newTab = newTab;
    r.djpower = djpower;
    return r;
}

// Comparisons with NaN are false, so a range check written as a rejection of too small or too
// large values would let it through.
const double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The last case shows the tolerance for the conversion: 0.11 lies 0.06 from the computed 0.05 and
// is refused, while the 0.01 of the unchanged snapshot passes. The function at the end names each
// test after its case, so names must be unique and hold no blanks.
INSTANTIATE_TEST_SUITE_P(Cases, ConversionFactorRefusal,
    ::testing::Values(Disagreement { "NoDjClass", [](Snapshot& s) { s.djClass.reset(); } },
        Disagreement { "NoMaximum", [](Snapshot& s) { s.djClass->maxDjPower.reset(); } },
        Disagreement { "ZeroMaximum", [](Snapshot& s) { s.djClass->maxDjPower = 0.0; } },
        Disagreement { "InfiniteMaximum", [](Snapshot& s) { s.djClass->maxDjPower = INFINITY; } },
        Disagreement { "NotSuccessful", [](Snapshot& s) { s.djClass->success = false; } },
        Disagreement { "OtherPlayer", [](Snapshot& s) { s.djClass->userNo = 10; } },
        Disagreement { "RecordWithoutPart",
            [](Snapshot& s) {
                s.scores.records = { factorRecord(std::nullopt, 0.0) };
                s.scores.count = 1;
            } },
        Disagreement {
            "RecordWithoutDjPower", [](Snapshot& s) { s.scores.records = { factorRecord(false, std::nullopt) }; } },
        Disagreement {
            "RecordWithNaNDjPower", [](Snapshot& s) { s.scores.records = { factorRecord(false, kNotANumber) }; } },
        Disagreement {
            "RecordWithNegativeDjPower", [](Snapshot& s) { s.scores.records = { factorRecord(false, -0.5) }; } },
        Disagreement { "NegativeSum", [](Snapshot& s) { s.djClass->djPowerSum = -0.01; } },
        Disagreement { "NaNConversion", [](Snapshot& s) { s.djClass->djPowerConversion = kNotANumber; } },
        Disagreement { "ConversionAboveScale", [](Snapshot& s) { s.djClass->djPowerConversion = 10000.06; } },
        Disagreement { "TotalDiffersByMoreThanATenth", [](Snapshot& s) { s.djClass->djPowerSum = 0.11; } },
        Disagreement { "ConversionDoesNotMatchTheSum", [](Snapshot& s) { s.djClass->djPowerConversion = 0.11; } }),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ConversionFactor, AcceptsTheGeneratedPlayerWhoseFiguresAgree)
{
    const auto& fixture = testing_support::DjmaxFixture::shared();
    for (const Snapshot& snapshot : fixture.snapshots) {
        const std::optional<double> factor = conversionFactor(snapshot);
        // Stops here if there is no factor, since the next line dereferences it.
        ASSERT_TRUE(factor) << snapshot.scores.button;
        EXPECT_EQ(*factor, 10000.0 / *snapshot.djClass->maxDjPower);
    }
}

} // namespace
} // namespace djmax
