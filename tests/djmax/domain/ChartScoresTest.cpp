/*
 * Tests an insertion-ordered map from chart key to score, whose instances can share one key table
 * when they were read from the same key sequence. The tests build scores through fromSequence and
 * compare them with scores built by single insertions, then change some and look for effects on
 * others. Equality and hash ignore order, so order is checked separately by copying the entries
 * into a vector. The last test repeats the reads and changes on several threads at once.
 */
#include "djmax/domain/ChartScores.h"

#include "core/record/HashCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace djmax {
namespace {

using Entries = std::vector<std::pair<std::string, double>>;

ChartScores read(const Entries& entries)
{
    std::vector<std::string_view> keys;
    std::vector<double> scores;
    for (const auto& [key, score] : entries) {
        // The view points into the string held by entries, which outlives the fromSequence call;
        // iterating by value would leave it dangling.
        keys.push_back(key);
        scores.push_back(score);
    }
    return ChartScores::fromSequence(keys, scores);
}

Entries entriesOf(const ChartScores& scores)
{
    // Vector comparison sees the order of the entries, which ChartScores equality leaves out.
    return Entries(scores.begin(), scores.end());
}

TEST(ChartScores, ReadsASequenceAsInsertingItOneByOne)
{
    // The cases cover no entries, one entry and repeated keys. A repeated key keeps its first
    // position and takes its last score: the third sequence ends as 1:NM=92, 2:HD=91, and the
    // fourth as 9:SC=98, 1:NM=100.
    const std::vector<Entries> sequences {
        {},
        { { "1:NM", 90.0 } },
        { { "1:NM", 90.0 }, { "2:HD", 91.0 }, { "1:NM", 92.0 } },
        { { "9:SC", 99.5 }, { "1:NM", 100.0 }, { "9:SC", -0.0 }, { "9:SC", 98.0 } },
    };
    for (const Entries& sequence : sequences) {
        ChartScores inserted;
        for (const auto& [key, score] : sequence) {
            inserted.insertOrAssign(key, score);
        }
        // Twice: the second read finds the table of the first.
        const ChartScores first = read(sequence);
        const ChartScores second = read(sequence);
        EXPECT_EQ(entriesOf(first), entriesOf(inserted));
        EXPECT_EQ(entriesOf(second), entriesOf(inserted));
        EXPECT_EQ(first, inserted);
        EXPECT_EQ(first.hashCode(), inserted.hashCode());
        EXPECT_EQ(first.toString(), inserted.toString());
    }
}

TEST(ChartScores, ChangingScoresThatShareTheirKeysLeavesTheOthersAsTheyWere)
{
    const Entries entries { { "1:NM", 90.0 }, { "2:HD", 91.0 } };
    const ChartScores kept = read(entries);
    ChartScores changed = read(entries);
    // Assigning to a present key replaces the score in place, while a new key goes to the end.
    // Both kinds of change are made because kept was read from the same keys and must notice
    // neither.
    changed.insertOrAssign("1:NM", 50.0);
    changed.insertOrAssign("3:MX", 70.0);
    // The copy starts with the same keys as changed, so adding to it must not make 4:SC visible
    // there.
    ChartScores copy = changed;
    copy.insertOrAssign("4:SC", 80.0);
    EXPECT_EQ(entriesOf(kept), entries);
    EXPECT_EQ(entriesOf(changed), (Entries { { "1:NM", 50.0 }, { "2:HD", 91.0 }, { "3:MX", 70.0 } }));
    EXPECT_EQ(entriesOf(copy), (Entries { { "1:NM", 50.0 }, { "2:HD", 91.0 }, { "3:MX", 70.0 }, { "4:SC", 80.0 } }));
    EXPECT_EQ(kept.find("3:MX"), nullptr);
    EXPECT_EQ(changed.find("4:SC"), nullptr);
    // Read again after the change: the table was not altered under the scores that hold it.
    EXPECT_EQ(entriesOf(read(entries)), entries);
}

TEST(ChartScores, EqualityAndHashIgnoreOrderButNotScoreBits)
{
    // The score 0.0 is chosen so that a case below can swap in -0.0, which compares equal as a
    // double but has other bits.
    const ChartScores a = read({ { "1:NM", 90.0 }, { "2:HD", 0.0 } });
    const ChartScores b = read({ { "2:HD", 0.0 }, { "1:NM", 90.0 } });
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    const struct {
        Entries entries;
        const char* why;
    } different[] = {
        { { { "1:NM", 90.0 }, { "2:HD", -0.0 } }, "sign of zero" },
        { { { "1:NM", 90.0 } }, "missing key" },
        { { { "1:NM", 90.0 }, { "2:MX", 0.0 } }, "other key" },
        { { { "1:NM", 90.0 }, { "2:HD", 0.0 }, { "3:SC", 1.0 } }, "extra key" },
    };
    for (const auto& [entries, why] : different) {
        EXPECT_FALSE(a == read(entries)) << why;
        // Also against scores sharing a's table.
        ChartScores sameTable = read({ { "1:NM", 90.0 }, { "2:HD", 0.0 } });
        // Assigning the case's entries over a's own content changes scores or adds keys, but it
        // can't remove one.
        for (const auto& [key, score] : entries) {
            sameTable.insertOrAssign(key, score);
        }
        // For the missing key case sameTable therefore still equals a, so the check is limited to
        // cases with two entries. The other key case grows to three keys here and differs by that.
        if (entries.size() == 2) {
            EXPECT_FALSE(a == sameTable) << why;
        }
    }
    // NaN is unequal to itself under the double operator; this holds only because scores are
    // compared by their bits.
    EXPECT_TRUE(read({ { "1:NM", std::nan("") } }) == read({ { "1:NM", std::nan("") } }));
}

TEST(ChartScores, FindsAndIteratesInInsertionOrder)
{
    const ChartScores scores = read({ { "9:SC", 99.5 }, { "1:NM", 100.0 } });
    ASSERT_NE(scores.find("1:NM"), nullptr);
    EXPECT_EQ(*scores.find("1:NM"), 100.0);
    EXPECT_FALSE(scores.contains("1:HD"));
    EXPECT_EQ(scores.begin()->first, "9:SC");
    EXPECT_EQ(scores.size(), 2U);
    EXPECT_EQ(scores.toString(), "{9:SC=99.5, 1:NM=100.0}");
    EXPECT_TRUE(ChartScores {}.empty());
    EXPECT_EQ(ChartScores {}.begin(), ChartScores {}.end());
}

TEST(ChartScores, ThreadsReadingTheSameKeysKeepTablesOfTheirOwn)
{
    // Each thread reads, keeps and changes its own scores; shared tables are only read.
    const Entries entries { { "1:NM", 90.0 }, { "2:HD", 91.0 }, { "3:MX", 92.0 } };
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so the counters need no lock. They are read after
    // the joins.
    std::vector<int> faults(4, 0);
    for (int t = 0; t < 4; ++t) {
        // The index t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                ChartScores scores = read(entries);
                scores.insertOrAssign("4:SC", static_cast<double>(i));
                // A fresh read must still give the three original entries although this thread has
                // just added a fourth key to scores read from the same sequence.
                if (entriesOf(read(entries)) != entries || scores.size() != 4) {
                    ++faults[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(faults, std::vector<int>(4, 0));
}

} // namespace
} // namespace djmax
