#include "account/hub/EventReference.h"

#include "djmax/data/Shared.h"
#include "djmax/domain/Snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace account::hub::test {
namespace {

djmax::Record record(std::int32_t title, std::optional<bool> newTab, std::optional<double> djpower)
{
    djmax::Record made;
    made.title = title;
    made.pattern = "MX";
    made.newTab = newTab;
    made.djpower = djpower;
    return made;
}

djmax::Shared<djmax::Snapshot> snapshot(
    std::int64_t userNo, std::vector<djmax::Record> records, std::optional<djmax::DjClass> djClass = std::nullopt)
{
    djmax::Snapshot made;
    made.scores.userNo = userNo;
    made.scores.nickname = "玩家";
    made.scores.records = std::move(records);
    made.djClass = std::move(djClass);
    made.queriedAt = 1'700'000'000'000;
    return djmax::Shared<djmax::Snapshot>(std::move(made));
}

TEST(EventReferences, TakeEachKeyModesClassAndTheTopOfBothBoardParts)
{
    djmax::DjClass djClass;
    djClass.djPowerConversion = 9123.5;
    djClass.djClass = "BEGINNER";
    const std::map<std::int32_t, djmax::Shared<djmax::Snapshot>> snapshots {
        { 4,
            snapshot(1234567890123,
                { record(1, false, 100.0), record(2, false, 150.5), record(3, true, 80.0),
                    record(4, true, std::nullopt), record(5, std::nullopt, 999.0),
                    record(6, true, std::numeric_limits<double>::quiet_NaN()) },
                djClass) },
        { 6, snapshot(-5, { record(1, false, 50.0) }) },
        { 8, snapshot(7, {}) },
    };

    const auto references = eventReferences(snapshots, false);

    ASSERT_EQ(references.size(), 3U);
    EXPECT_EQ(references.at(4),
        (EventReference { 4, "1234567890123", "玩家", 9123.5, "BEGINNER", 150.5, 80.0, 1'700'000'000'000, false }));
    const EventReference& noClass = references.at(6);
    EXPECT_EQ(noClass.player, "-5") << "plain decimal, a minus sign only for a negative number";
    EXPECT_EQ(noClass.total, std::nullopt);
    EXPECT_EQ(noClass.rank, "");
    EXPECT_EQ(noClass.basic, 50.0);
    EXPECT_EQ(noClass.new_, std::nullopt) << "no NEW chart with a DJ POWER";
    EXPECT_EQ(references.at(8).basic, std::nullopt);
}

TEST(EventReferences, MarkEveryReferenceWithTheDemoFlagAndGiveNoneForNoSnapshots)
{
    const std::map<std::int32_t, djmax::Shared<djmax::Snapshot>> snapshots {
        { 5, snapshot(1, { record(1, false, 10.0) }) },
        { 8, snapshot(1, { record(1, true, 10.0) }) },
    };
    for (const bool demo : { false, true }) {
        for (const auto& [button, reference] : eventReferences(snapshots, demo)) {
            EXPECT_EQ(reference.demo, demo) << button;
            EXPECT_EQ(reference.button, button);
        }
    }
    EXPECT_TRUE(eventReferences({}, true).empty());
}

} // namespace
} // namespace account::hub::test
