// The shipped analysis page, loaded from the app's resources through the real scheme handler and
// host, offscreen: stored results of every algorithm under each option set, the star rating
// against rosu-pp-js under node, the error texts, the fields the card reads and the rate.
//
// SCORVANE_UPDATE_GOLDENS=1 writes the stored results anew instead of comparing.
#include "WorkerCall.h"

#include "osu/engine/desktop/AnalyserPage.h"
#include "osu/engine/desktop/AnalyserView.h"
#include "osu/engine/desktop/DesktopSchemeHandler.h"
#include "osu/engine/desktop/DesktopWebAnalyser.h"
#include "osu/engine/desktop/PageRequestFilter.h"

#include "osu/engine/AnalysisJson.h"

#include "fixtures/osu/ManiaCharts.h"
#include "fixtures/osu/OsuPrinting.h"

#include "core/json/Codec.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"

#include "support/qt/PumpUntil.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace osu::engine {
namespace {

using osu_tests::WorkerCall;
using testing_support::ManiaPlan;
using testing_support::ManiaShape;
using testing_support::pumpUntil;

// name is the stem of the golden file and of the temporary .osu file, and its first character is
// the key count that a later test reads back: "7k-handstream" gives 7.
struct NamedChart {
    std::string name;
    std::string text;
};

ManiaPlan plan(
    std::int32_t keys, std::int32_t rows, double bpm, ManiaShape shape, std::string version, std::uint32_t seed)
{
    ManiaPlan s;
    s.keys = keys;
    s.rows = rows;
    s.bpm = bpm;
    s.shape = shape;
    s.version = std::move(version);
    s.seed = seed;
    return s;
}

/// The small charts of the stored results.
std::vector<NamedChart> goldenCharts()
{
    ManiaPlan ln = plan(4, 96, 140, ManiaShape::Stream, "LN", 11);
    // holdEvery 1 turns the notes of this chart into holds, which the field test reads back as an
    // lnRatio of 1.0.
    ln.holdEvery = 1;
    ManiaPlan seven = plan(7, 160, 160, ManiaShape::Handstream, "Seven", 7);
    seven.holdEvery = 9;
    ManiaPlan sv = plan(4, 160, 180, ManiaShape::Jack, "SV", 12);
    sv.scrollChanges = true;
    // Order matters: FillsTheFieldsTheCardReads picks the charts at indexes 0, 3, 4 and 5 by
    // position, so a new chart belongs at the end.
    return {
        { "4k-jumpstream",
            testing_support::maniaChartText(plan(4, 160, 170, ManiaShape::Jumpstream, "Jumpstream", 4)) },
        { "6k-chordjack", testing_support::maniaChartText(plan(6, 140, 150, ManiaShape::Chordjack, "Chordjack", 6)) },
        { "7k-handstream", testing_support::maniaChartText(seven) },
        { "4k-ln", testing_support::maniaChartText(ln) },
        { "4k-scroll-speed", testing_support::maniaChartText(sv) },
        { "4k-one-note", testing_support::oneNoteChartText() },
    };
}

// name becomes the first half of a golden key, so renaming a case orphans its stored results.
struct OptionCase {
    std::string name;
    AnalysisOptions options;
};

std::vector<OptionCase> optionCases()
{
    std::vector<OptionCase> cases;
    // Starts from default options for each case, so a case differs from the default in the one
    // setting its change touches.
    auto add = [&cases](std::string name, auto change) {
        AnalysisOptions options;
        change(options);
        cases.push_back({ std::move(name), options });
    };
    add("default", [](AnalysisOptions&) {});
    add("DT1.5", [](AnalysisOptions& o) { o.speedRate = 1.5; });
    add("HT0.75", [](AnalysisOptions& o) { o.speedRate = 0.75; });
    add("HR", [](AnalysisOptions& o) { o.odFlag = "HR"; });
    add("EZ", [](AnalysisOptions& o) { o.odFlag = "EZ"; });
    add("HO", [](AnalysisOptions& o) { o.cvtFlag = "HO"; });
    add("IN", [](AnalysisOptions& o) { o.cvtFlag = "IN"; });
    // The default version is skipped because the first case already covers it.
    for (const std::string_view version : kEtternaVersions) {
        if (version != AnalysisOptions().etternaVersion) {
            add("ett" + std::string(version),
                [version](AnalysisOptions& o) { o.etternaVersion = std::string(version); });
        }
    }
    return cases;
}

/// One outcome: the analysis, or the failure's text.
struct Outcome {
    std::optional<Analysis> analysis;
    std::string failure;
};

// algorithm wins over options.algorithm: analyseAll writes it into its copy of the options.
struct Request {
    std::string text;
    std::string algorithm;
    AnalysisOptions options;
};

/// Runs every request in order on one worker, as the toolbox would one after another.
std::vector<Outcome> analyseAll(DesktopWebAnalyser& analyser, std::vector<Request> requests)
{
    // One worker call covers the whole batch, so the time limit below is for all requests
    // together, and they reach the page in the order given. The requests move into the closure,
    // which owns them while the worker runs.
    WorkerCall<std::vector<Outcome>> call([&analyser, requests = std::move(requests)] {
        std::vector<Outcome> outcomes;
        for (const Request& request : requests) {
            AnalysisOptions options = request.options;
            options.algorithm = request.algorithm;
            try {
                outcomes.push_back({ analyser.analyze(request.text, options), {} });
            } catch (const core::Failure& failure) {
                // A refused chart becomes an outcome like a result does, so the batch goes on and
                // outcomes keeps one entry per request in the same order; callers index by that.
                // Other exceptions are not caught here and end the batch.
                outcomes.push_back({ std::nullopt, failure.message() });
            }
        }
        return outcomes;
    });
    EXPECT_TRUE(call.finish(std::chrono::minutes(5)));
    return call.value();
}

// The elapsed time differs from run to run, so it is set to 0 on a copy before encoding; otherwise
// the stored text would change with each update.
std::string canonical(Analysis analysis)
{
    analysis.elapsedMs = 0;
    return core::json::encode(analysis, encodeAnalysis);
}

std::string goldenPath(const std::string& chart)
{
    return std::string(OSU_PAGE_GOLDENS) + "/" + chart + ".json";
}

// Only the exact value 1 turns the update on; an unset variable, an empty one or "true" leaves the
// test comparing.
bool updatingGoldens()
{
    const char* value = std::getenv("SCORVANE_UPDATE_GOLDENS");
    return value != nullptr && std::string(value) == "1";
}

/// The golden requests of one chart, keyed "<options>|<algorithm>".
std::vector<std::pair<std::string, Request>> goldenRequests(const NamedChart& chart, bool reversed)
{
    // reversed turns round the algorithms within an option set and leaves the option sets in
    // place. A key, such as "HR|" plus the algorithm, depends on the request and not on its
    // position, so both orders look up the same stored result.
    std::vector<std::pair<std::string, Request>> requests;
    for (const OptionCase& option : optionCases()) {
        std::vector<std::string_view> algorithms(kAnalysisAlgorithms.begin(), kAnalysisAlgorithms.end());
        if (reversed) {
            std::reverse(algorithms.begin(), algorithms.end());
        }
        for (const std::string_view algorithm : algorithms) {
            requests.push_back({ option.name + "|" + std::string(algorithm),
                Request { chart.text, std::string(algorithm), option.options } });
        }
    }
    return requests;
}

std::string jsonText(const std::string& text)
{
    // Goes through the encoder so that quotes, backslashes and other special characters are
    // escaped, as in a file path.
    return core::json::encode(text, [](core::json::ValueWriter& w, const std::string& s) { w.value(s); });
}

std::string jsonNumber(double number)
{
    return core::json::encode(number, [](core::json::ValueWriter& w, double n) { w.value(n); });
}

std::string outcomeText(const Outcome& outcome)
{
    // A failure is stored as an object with the one key "failure"; the comparison tells the two
    // forms apart by looking for that key, which an analysis therefore must not have.
    return outcome.analysis ? canonical(*outcome.analysis) : "{\"failure\":" + jsonText(outcome.failure) + "}";
}

TEST(AnalysisPageTest, MatchesTheStoredResultsTwice)
{
    // Two pages, the second asked in another order, must both give the stored results.
    for (const bool second : { false, true }) {
        // A fresh analyser per pass but one for the charts within it, so state left behind by an
        // earlier request can show as a difference between the passes.
        DesktopWebAnalyser analyser;
        for (const NamedChart& chart : goldenCharts()) {
            const auto keyed = goldenRequests(chart, second);
            std::vector<Request> requests;
            for (const auto& [key, request] : keyed) {
                requests.push_back(request);
            }
            const std::vector<Outcome> outcomes = analyseAll(analyser, requests);
            ASSERT_EQ(outcomes.size(), keyed.size());
            if (updatingGoldens()) {
                if (second) {
                    continue;
                }
                std::ofstream out(goldenPath(chart.name), std::ios::binary);
                out << "{\n";
                for (std::size_t i = 0; i < keyed.size(); ++i) {
                    // Keys go out unescaped, which holds as long as option and algorithm names
                    // contain no quotes or backslashes. The comma is left off the last entry.
                    out << "\"" << keyed[i].first << "\": " << outcomeText(outcomes[i])
                        << (i + 1 < keyed.size() ? ",\n" : "\n");
                }
                out << "}\n";
                continue;
            }
            std::ifstream in(goldenPath(chart.name), std::ios::binary);
            ASSERT_TRUE(in) << goldenPath(chart.name);
            std::stringstream stored;
            stored << in.rdbuf();
            const core::json::Value golden = core::json::parse(stored.str());
            for (std::size_t i = 0; i < keyed.size(); ++i) {
                const std::string& key = keyed[i].first;
                const core::json::Value* expected = golden.find(key);
                ASSERT_NE(expected, nullptr) << chart.name << " " << key;
                const Outcome& outcome = outcomes[i];
                if (const core::json::Value* failure = expected->find("failure")) {
                    // If the page now succeeds where a failure is stored, outcome.failure is empty
                    // and the texts differ.
                    EXPECT_EQ(outcome.failure, core::json::read<std::string>(*failure)) << chart.name << " " << key;
                    continue;
                }
                ASSERT_TRUE(outcome.analysis) << chart.name << " " << key << ": " << outcome.failure;
                Analysis actual = *outcome.analysis;
                // The time is checked for sign and then cleared, since canonical stored it as 0.
                EXPECT_GE(actual.elapsedMs, 0);
                actual.elapsedMs = 0;
                EXPECT_EQ(actual, decodeAnalysis(*expected))
                    << chart.name << " " << key << "\n got " << canonical(actual);
            }
        }
    }
    if (updatingGoldens()) {
        // Ends as skipped, so a run that wrote the files is not taken for a passed comparison.
        GTEST_SKIP() << "stored results written anew";
    }
}

/// rosu-pp-js's ratings under node for `cases` of { chart file, rate, conversion }.
std::vector<std::optional<double>> nodeStars(const QString& manifest)
{
    // Runs the reference script in a node process of its own, which is given ROSU_PP_JS in its
    // environment and the manifest's path as its argument.
    QProcess node;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ROSU_PP_JS"), QStringLiteral(OSU_ROSU_PP_JS));
    node.setProcessEnvironment(environment);
    node.start(QStringLiteral(OSU_NODE), { QStringLiteral(OSU_STAR_REFERENCE), manifest });
    EXPECT_TRUE(node.waitForFinished(120'000));
    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    const QByteArray out = node.readAllStandardOutput();
    const core::json::Value list
        = core::json::parse(std::string_view(out.constData(), static_cast<std::size_t>(out.size())));
    std::vector<std::optional<double>> stars;
    for (const core::json::Value& star : list.elements()) {
        // A null stays in the list as an empty optional, so position i still belongs to case i.
        stars.push_back(star.isNull() ? std::nullopt : std::optional(core::json::read<double>(star)));
    }
    return stars;
}

TEST(AnalysisPageTest, StarIsRosuPpJsUnderNodeToTheBit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DesktopWebAnalyser analyser;
    std::vector<Request> requests;
    std::string manifest = "[";
    std::vector<NamedChart> charts = goldenCharts();
    ManiaPlan big = plan(7, 3000, 190, ManiaShape::Jumpstream, "Big", 3);
    big.holdEvery = 5;
    charts.push_back({ "7k-big", testing_support::maniaChartText(big) });
    for (const NamedChart& chart : charts) {
        const std::string file = dir.filePath(QString::fromStdString(chart.name + ".osu")).toStdString();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // node opens it.
        std::ofstream(file, std::ios::binary) << chart.text;
        // Six rate and conversion pairs for seven charts make 42 cases.
        for (const auto& [rate, conversion] :
            std::vector<std::pair<double, std::optional<std::string>>> { { 1.0, std::nullopt }, { 1.5, std::nullopt },
                { 0.75, std::nullopt }, { 0.01, std::nullopt }, { 1.23, "HO" }, { 2.0, "IN" } }) {
            AnalysisOptions options;
            options.algorithm = "Roxy";
            options.speedRate = rate;
            options.cvtFlag = conversion;
            // The request and its manifest entry are added in the same step, which is what lets
            // the two result lists be compared by index.
            requests.push_back({ chart.text, options.algorithm, options });
            // A manifest longer than its opening bracket already has an entry, so a comma goes
            // first. The conversion is written raw, since HO and IN need no escaping, and as null
            // when absent.
            manifest += std::string(manifest.size() > 1 ? "," : "") + "{\"file\":" + jsonText(file)
                + ",\"rate\":" + jsonNumber(rate)
                + ",\"cvtFlag\":" + (conversion ? "\"" + *conversion + "\"" : std::string("null")) + "}";
        }
    }
    manifest += "]";
    const QString manifestFile = dir.filePath(QStringLiteral("cases.json"));
    std::ofstream(manifestFile.toStdString(), std::ios::binary) << manifest;

    const std::vector<Outcome> outcomes = analyseAll(analyser, requests);
    const std::vector<std::optional<double>> expected = nodeStars(manifestFile);
    ASSERT_EQ(outcomes.size(), expected.size());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        ASSERT_TRUE(outcomes[i].analysis) << i << ": " << outcomes[i].failure;
        ASSERT_TRUE(expected[i]) << i;
        ASSERT_TRUE(outcomes[i].analysis->star) << i;
        // Comparing the bit patterns is stricter than ==, which takes 0.0 and -0.0 for equal; a
        // difference in the last bit fails too.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*outcomes[i].analysis->star), std::bit_cast<std::uint64_t>(*expected[i]))
            << i << ": " << *outcomes[i].analysis->star << " against " << *expected[i];
    }
}

struct ErrorCase {
    const char* name;
    std::string text;
    const char* expected;
};

TEST(AnalysisPageTest, RefusesWithTheUsersTexts)
{
    ManiaPlan taiko = plan(4, 40, 150, ManiaShape::Stream, "Taiko", 2);
    taiko.mode = 1;
    // The plan is for four keys and circleSize alone is overridden, so the refusal rests on the
    // declared key count.
    ManiaPlan nineteen = plan(4, 40, 150, ManiaShape::Stream, "Nineteen", 2);
    nineteen.circleSize = "19";
    ManiaPlan zero = nineteen;
    zero.circleSize = "0";
    const std::vector<ErrorCase> cases {
        { "osu!taiko", testing_support::maniaChartText(taiko), "不是 osu!mania 谱面" },
        { "no hit objects", testing_support::emptyChartText(), "谱面内容为空" },
        { "19 keys", testing_support::maniaChartText(nineteen), "分析失败：不支持的键数 19" },
        { "0 keys", testing_support::maniaChartText(zero), "分析失败：不支持的键数 0" },
        { "not a chart", "hello", "不是 osu!mania 谱面" },
    };
    DesktopWebAnalyser analyser;
    std::vector<Request> requests;
    for (const ErrorCase& c : cases) {
        requests.push_back({ c.text, "Mixed", {} });
    }
    const std::vector<Outcome> outcomes = analyseAll(analyser, requests);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(outcomes[i].analysis) << cases[i].name;
        EXPECT_EQ(outcomes[i].failure, cases[i].expected) << cases[i].name;
    }
}

TEST(AnalysisPageTest, FillsTheFieldsTheCardReads)
{
    DesktopWebAnalyser analyser;
    const std::vector<NamedChart> charts = goldenCharts();
    std::vector<Request> requests;
    for (const NamedChart& chart : charts) {
        for (const std::string_view algorithm : kAnalysisAlgorithms) {
            requests.push_back({ chart.text, std::string(algorithm), {} });
        }
        // The doubled run goes last in the chart's block, and perChart counts it: chart c fills
        // the outcomes from c * perChart, with the algorithms first in their order and this run at
        // c * perChart + perChart - 1.
        AnalysisOptions doubled;
        doubled.speedRate = 2.0;
        requests.push_back({ chart.text, "Mixed", doubled });
    }
    const std::vector<Outcome> outcomes = analyseAll(analyser, requests);
    const std::size_t perChart = kAnalysisAlgorithms.size() + 1;
    for (std::size_t c = 0; c < charts.size(); ++c) {
        for (std::size_t a = 0; a < perChart; ++a) {
            const Outcome& outcome = outcomes[c * perChart + a];
            ASSERT_TRUE(outcome.analysis) << charts[c].name << " " << a << ": " << outcome.failure;
            const Analysis& result = *outcome.analysis;
            // The value is present exactly for six keys, so its absence on a 4K or 7K chart is
            // checked as well.
            EXPECT_EQ(result.sixKConst.has_value(), result.meta.keys == 6) << charts[c].name;
            ASSERT_TRUE(result.graph) << charts[c].name;
            EXPECT_GE(result.graph->values.size(), 2u) << charts[c].name;
            EXPECT_LE(result.graph->values.size(), 400u) << charts[c].name;
            EXPECT_FALSE(result.actualAlgorithm.empty());
            EXPECT_EQ(result.engine, "Scorvane analyser 1 (rosu-pp-js 3.1.0)");
            EXPECT_TRUE(result.star) << charts[c].name;
        }
        const Analysis& normal = *outcomes[c * perChart].analysis;
        const Analysis& doubled = *outcomes[c * perChart + perChart - 1].analysis;
        EXPECT_EQ(doubled.graph->durationMs, normal.graph->durationMs / 2) << charts[c].name;
        EXPECT_EQ(normal.meta.keys, charts[c].name[0] - '0') << charts[c].name;
    }
    const Analysis& jumpstream = *outcomes[0].analysis;
    EXPECT_EQ(jumpstream.caption, "[4K] jumpstream");
    EXPECT_EQ(jumpstream.meta.lnRatio, 0.0);
    EXPECT_EQ(jumpstream.meta.title, "Pattern Jumpstream");
    EXPECT_EQ(jumpstream.meta.titleUnicode, "谱面 Jumpstream");
    EXPECT_EQ(jumpstream.meta.beatmapId, 44);
    EXPECT_EQ(jumpstream.meta.beatmapSetId, std::nullopt);
    const Analysis& ln = *outcomes[3 * perChart].analysis;
    EXPECT_EQ(ln.meta.lnRatio, 1.0);
    EXPECT_EQ(ln.actualAlgorithm, "Azusa");
    const Analysis& sv = *outcomes[4 * perChart].analysis;
    EXPECT_TRUE(sv.svTag);
    EXPECT_FALSE(jumpstream.svTag);
    const Analysis& one = *outcomes[5 * perChart].analysis;
    // A chart of one note still gets Etterna figures, but they are marked as junk.
    ASSERT_TRUE(one.etterna);
    EXPECT_TRUE(one.etterna->junk);
}

TEST(AnalysisPageTest, RateOneHundredthOfTenThousandNotesFinishesInBudget)
{
    const std::string chart = testing_support::maniaChartText(plan(4, 10'000, 200, ManiaShape::Jumpstream, "Long", 9));
    DesktopWebAnalyser analyser;
    AnalysisOptions slow;
    slow.speedRate = 0.01;
    const std::vector<Outcome> outcomes = analyseAll(analyser, { { chart, "Mixed", {} }, { chart, "Mixed", slow } });
    ASSERT_TRUE(outcomes[0].analysis) << outcomes[0].failure;
    ASSERT_TRUE(outcomes[1].analysis) << outcomes[1].failure;
    const Analysis& normal = *outcomes[0].analysis;
    const Analysis& hundredth = *outcomes[1].analysis;
    std::cout << "rate 1.0: " << normal.elapsedMs << " ms; rate 0.01: " << hundredth.elapsedMs << " ms\n";
    EXPECT_LT(hundredth.elapsedMs, 60'000);
    // The graph stays at its upper limit of 400 points although the slowed chart lasts a hundred
    // times longer.
    EXPECT_EQ(hundredth.graph->values.size(), 400u);
    // 1 / 0.01 is 100; the tolerance allows for rounding, since 0.01 has no exact binary form.
    EXPECT_NEAR(hundredth.graph->durationMs / normal.graph->durationMs, 100.0, 1e-9);
}

TEST(AnalysisPageTest, SaysReadyAfterEveryLoadAndNamesItsEngine)
{
    // Builds the view without DesktopWebAnalyser, so the raw messages of the page can be counted.
    // The view is given scheme, filter and a callback that refers to readies; declared after the
    // three, it is destroyed before them.
    DesktopSchemeHandler scheme(DesktopWebAnalyser::defaultFilesDirectory());
    PageRequestFilter filter;
    int readies = 0;
    AnalyserView view(scheme, filter, [&readies](const QVariant& body) {
        if (body.toString() == QStringLiteral("{\"id\":\"ready\"}")) {
            ++readies;
        }
    });
    ASSERT_TRUE(pumpUntil([&] { return readies == 1; }, std::chrono::seconds(30)));
    QString agent;
    view.page().runJavaScript(
        QStringLiteral("navigator.userAgent"), [&agent](const QVariant& value) { agent = value.toString(); });
    // runJavaScript returns at once and delivers its value to the callback later, so the loop is
    // pumped until it has come.
    ASSERT_TRUE(pumpUntil([&] { return !agent.isEmpty(); }));
    std::cout << "navigator.userAgent: " << agent.toStdString() << "\n";
    EXPECT_TRUE(agent.contains(QStringLiteral("QtWebEngine")));

    view.page().triggerAction(QWebEnginePage::Reload);
    // readies is not reset, so 2 means one more message after the reload; a page that spoke up
    // only on its first load would time out here.
    ASSERT_TRUE(pumpUntil([&] { return readies == 2; }, std::chrono::seconds(30)));
}

} // namespace
} // namespace osu::engine
