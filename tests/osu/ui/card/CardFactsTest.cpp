#include "osu/ui/card/CardColors.h"
#include "osu/ui/card/CardTags.h"
#include "osu/ui/card/HeroFacts.h"
#include "osu/ui/card/OsuCardTexts.h"
#include "osu/ui/card/SectionFacts.h"

#include "fixtures/osu/OsuPrinting.h"
#include "osu/engine/Analysis.h"
#include "osu/engine/AnalysisOptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace osu::ui::card {
namespace {

using engine::Analysis;
using engine::AnalysisOptions;

constexpr double kFactsNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(HeroFacts, TheHeadlineIsTheSixKeyLevelAboveZeroElseTheStarRating)
{
    struct Case {
        const char* what;
        std::optional<double> sixK;
        std::optional<double> star;
        std::optional<Headline> expected;
    };
    const std::vector<Case> cases {
        { "level 15 over star 4.2", 15.0, 4.2, Headline { 15.0, "LV", true } },
        { "level 3", 3.0, std::nullopt, Headline { 3.0, "LV", true } },
        { "level 0", 0.0, 4.5, Headline { 4.5, "SR", false } },
        { "a negative level", -2.0, 4.5, Headline { 4.5, "SR", false } },
        { "a level that is not a number", kFactsNaN, 4.5, Headline { 4.5, "SR", false } },
        { "no level", std::nullopt, 4.5, Headline { 4.5, "SR", false } },
        { "neither", std::nullopt, std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        Analysis analysis;
        analysis.sixKConst = c.sixK;
        analysis.star = c.star;
        EXPECT_EQ(headline(analysis), c.expected) << c.what;
    }
}

TEST(HeroFacts, TheCapsuleColoursFollowTheStarScaleAndTheNumberStaysUnmapped)
{
    const Headline level15 { 15.0, "LV", true };
    EXPECT_EQ(starColor(level15.scaled(15.0)), 0xFFB64CC1U);
    EXPECT_EQ(starTextColor(level15.scaled(15.0)), 0xFF000000U);
    EXPECT_EQ(formatDecimal(level15.value, 2), "15.00");
    const Headline level3 { 3.0, "LV", true };
    EXPECT_EQ(starColor(level3.scaled(3.0)), starColor(1.0));
    EXPECT_EQ(formatDecimal(level3.value, 2), "3.00");
    EXPECT_DOUBLE_EQ(sixKStar(17.0), 7.0);
}

TEST(HeroFacts, TheGlowIsTheStarColourUnlessTooDarkThenItsTextColour)
{
    EXPECT_EQ(glowColor(Headline { 8.0, "SR", false }), 0xFFFFD966U);
    EXPECT_EQ(glowColor(Headline { 7.0, "SR", false }), 0xFF5654CAU);
    EXPECT_EQ(glowColor(Headline { 15.0, "LV", true }), 0xFFB64CC1U);
    EXPECT_EQ(glowColor(std::nullopt), std::nullopt) << "the palette's accent glows instead";
    EXPECT_EQ(glowColor(Headline { kFactsNaN, "SR", false }), STAR_FALLBACK);
}

TEST(HeroFacts, MetaLinesFallBackFromUnicodeToPlainToUnnamed)
{
    struct Case {
        engine::BeatmapMeta meta;
        std::string headline;
        std::string version;
    };
    const auto meta = [](std::string artistUnicode, std::string artist, std::string titleUnicode, std::string title,
                          std::string version, std::string creator) {
        engine::BeatmapMeta m;
        m.artistUnicode = std::move(artistUnicode);
        m.artist = std::move(artist);
        m.titleUnicode = std::move(titleUnicode);
        m.title = std::move(title);
        m.version = std::move(version);
        m.creator = std::move(creator);
        return m;
    };
    const std::vector<Case> cases {
        { meta("", "Foo", "", "Bar", "Hard", ""), "Foo - Bar", "[Hard]" },
        { meta("  ", " ", "  ", "", "", "abc"), "未命名谱面", "abc" },
        { meta("", "Foo", "  ", "", "Hard", "abc"), "Foo - 未命名谱面", "[Hard]  // abc" },
        { meta("カメリア", "Camellia", "光", "Light", " ", "\t"), "カメリア - 光", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headlineText(c.meta), c.headline);
        EXPECT_EQ(versionLine(c.meta), c.version);
    }
}

TEST(HeroFacts, MapStatsShowWhatTheMetaHasAndADashForWhatIsNotANumber)
{
    engine::BeatmapMeta meta;
    meta.lnRatio = 0.4567;
    meta.keys = 7;
    meta.od = 8.0;
    EXPECT_EQ(mapStats(meta), (std::vector<StatLine> { { "LN%", "45.7%" }, { "Keys", "7" }, { "OD", "8.0" } }));
    meta.keys = 0;
    meta.od.reset();
    meta.lnRatio = kFactsNaN;
    EXPECT_EQ(mapStats(meta), (std::vector<StatLine> { { "LN%", "—" } }));
    meta.lnRatio = kInf;
    meta.od = -kInf;
    EXPECT_EQ(mapStats(meta), (std::vector<StatLine> { { "LN%", "—" }, { "OD", "—" } }));
}

TEST(HeroFacts, DifficultyLinesAreSizedByTheirUtf16Length)
{
    struct Case {
        std::string line;
        int size;
    };
    const std::vector<Case> cases {
        { "Reform 3", 24 },
        { "123456789", 24 },
        { "123456789012", 21 },
        { "1234567890123", 21 },
        { "12345678901234", 18 },
        { "12345678901234567", 18 },
        { "123456789012345678", 16 },
        // Nine CJK characters are nine units, however many bytes they take.
        { "偏偏偏偏偏偏偏偏偏", 24 },
        // Five emoji are ten units.
        { "😀😀😀😀😀", 21 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(difficultyLineSize(c.line), c.size) << c.line;
    }
    Analysis analysis;
    analysis.diffLines = { "123456789012" };
    const std::vector<DifficultyLine> lines = difficultyLines(analysis);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].size, 21);
    EXPECT_NEAR(lines[0].lineHeight, 24.78, 1e-9);
    analysis.diffLines.clear();
    EXPECT_EQ(difficultyLines(analysis).at(0).text, "—");
    EXPECT_EQ(difficultyLines(analysis).at(0).size, 24);
    analysis.numericHint = "约 4.1";
    EXPECT_EQ(difficultyLines(analysis).at(0).text, "约 4.1");
}

TEST(HeroFacts, TheStarRatingIsNotShownTwice)
{
    Analysis sevenK;
    sevenK.star = 4.12;
    sevenK.actualAlgorithm = "Roxy";
    sevenK.diffLines = { "★ 4.12", "高级" };
    const auto texts = [](const std::vector<DifficultyLine>& lines) {
        std::vector<std::string> out;
        for (const DifficultyLine& line : lines) {
            out.push_back(line.text);
        }
        return out;
    };
    EXPECT_EQ(texts(difficultyLines(sevenK)), std::vector<std::string> { "高级" }) << "the headline shows SR 4.12";

    Analysis sixK = sevenK;
    sixK.sixKConst = 8.24;
    EXPECT_EQ(texts(difficultyLines(sixK)), (std::vector<std::string> { "★ 4.12", "高级" }))
        << "the headline shows the 6K level";
    Analysis density = sevenK;
    density.actualAlgorithm = "Korvo";
    density.diffLines = { "密度 12.30", "高级" };
    EXPECT_EQ(texts(difficultyLines(density)), (std::vector<std::string> { "密度 12.30", "高级" }));
}

TEST(HeroFacts, TheCaptionLosesOnlyALeadingTagAndIsUpperCased)
{
    EXPECT_EQ(captionText("[4K] jumpstream"), "JUMPSTREAM");
    EXPECT_EQ(captionText("[4K]"), "");
    EXPECT_EQ(captionText("[4K]   "), "");
    EXPECT_EQ(captionText(" [4K] x"), " [4K] X");
    EXPECT_EQ(captionText("[7K] inverse [LN]"), "INVERSE [LN]");
    EXPECT_EQ(captionText("straße"), "STRASSE");
    EXPECT_EQ(captionText(""), "");
}

std::vector<std::string> labels(const std::vector<Chip>& chips)
{
    std::vector<std::string> out;
    for (const Chip& chip : chips) {
        out.push_back(chip.kind == Chip::Kind::Metric ? chip.label + " " + chip.value : chip.label);
    }
    return out;
}

TEST(CardTags, ChipsComeInTheirOrderEachUnderItsCondition)
{
    Analysis analysis;
    analysis.modeTags = { { "RC", 62.0 }, { "LN", 38.0 } };
    analysis.currentModeTag = "HB";
    analysis.svTag = true;
    analysis.category = "Stamina";
    analysis.etterna = engine::EtternaResult {};
    analysis.etterna->overall = 22.5;
    analysis.interludeStar = 7.5;
    analysis.vibro = true;
    const AnalysisOptions options { "Mixed", 1.5, "HR", "IN", "0.72.3" };
    EXPECT_EQ(labels(tagChips(analysis, options)),
        (std::vector<std::string> {
            "RC 62%", "LN 38%", "SV", "Stamina", "MSD 22.50", "Interlude 7.50", "Vibro", "DT 1.5x", "HR", "IN" }));

    struct Case {
        const char* what;
        std::vector<engine::ModeShare> shares;
        std::optional<std::string> current;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases {
        { "nothing", {}, std::nullopt, {} },
        { "one share, no current tag", { { "ln", 100 } }, std::nullopt, { "ln" } },
        { "the current tag over one share", { { "RC", 100 } }, "HB", { "HB" } },
        { "the current tag alone", {}, "HB", { "HB" } },
        { "62.5 and 63.5 round to even", { { "RC", 62.5 }, { "LN", 63.5 } }, "HB", { "RC 62%", "LN 64%" } },
        { "a share that is not a number", { { "RC", kFactsNaN }, { "LN", 40 } }, std::nullopt, { "RC —", "LN 40%" } },
    };
    for (const Case& c : cases) {
        Analysis modes;
        modes.modeTags = c.shares;
        modes.currentModeTag = c.current;
        EXPECT_EQ(labels(tagChips(modes, {})), c.expected) << c.what;
    }
}

TEST(CardTags, ModeChipsTakeTheirTagsColoursAndOpaqueFillsOnLight)
{
    Analysis analysis;
    analysis.modeTags = { { "ln", 100 } };
    const std::vector<Chip> chips = tagChips(analysis, {});
    ASSERT_EQ(chips.size(), 1U);
    EXPECT_EQ(chips[0].tag, "ln") << "the element is named by the tag as written";
    EXPECT_EQ(chips[0].dark, (ChipColors { 0xCC965DCF, 0xFFF6FBFF, 0x3DFFFFFF }));
    EXPECT_EQ(chips[0].light.fill, 0xFF965DCFU);
    EXPECT_EQ(modeTagColors("sv", true), (ChipColors { 0xE6FF386A, 0xFFFFF6F8, 0xD9FFC6D7 }));
    EXPECT_EQ(modeTagColors("Jack", true).fill, 0xB8374773U);
    EXPECT_EQ(modeTagColors("mix", false).fill, 0xFF488D7AU);
}

TEST(CardTags, SvCategoryAndBlankCategoriesShowNoCategoryChip)
{
    for (const char* category : { "SV", "", "   " }) {
        Analysis analysis;
        analysis.svTag = true;
        analysis.category = std::string(category);
        EXPECT_EQ(labels(tagChips(analysis, {})), std::vector<std::string> { "SV" }) << category;
    }
}

TEST(CardTags, MetricDotsMapMsdAndInterludeOntoTheStarScale)
{
    struct Case {
        double msd;
        Argb dot;
    };
    for (const Case& c : std::vector<Case> { { 22.5, 0xFFF94D79 }, { 45.0, starColor(10.0) }, { 60.0, 0xFF000000 },
             { -3.0, 0xFFAAAAAA }, { kFactsNaN, STAR_FALLBACK } }) {
        Analysis analysis;
        analysis.etterna = engine::EtternaResult {};
        analysis.etterna->overall = c.msd;
        const std::vector<Chip> chips = tagChips(analysis, {});
        ASSERT_EQ(chips.size(), 1U);
        EXPECT_EQ(chips[0].dot, c.dot) << c.msd;
    }
    Analysis interlude;
    interlude.interludeStar = 7.5;
    const std::vector<Chip> chips = tagChips(interlude, {});
    ASSERT_EQ(chips.size(), 1U);
    EXPECT_EQ(chips[0].value, "7.50");
    EXPECT_EQ(chips[0].dot, starColor(5.0));
    EXPECT_EQ(chips[0].dot, 0xFFF94D79U);
}

TEST(CardTags, RateChipsNameTheModAndOnlyOffTheOwnSpeed)
{
    struct Case {
        double rate;
        std::vector<std::string> expected;
    };
    for (const Case& c : std::vector<Case> { { 1.0, {} }, { 1.5, { "DT 1.5x" } }, { 0.75, { "HT 0.75x" } },
             { 1.2, { "1.2x" } }, { kFactsNaN, { "—" } } }) {
        AnalysisOptions options;
        options.speedRate = c.rate;
        EXPECT_EQ(labels(tagChips(Analysis {}, options)), c.expected) << c.rate;
    }
}

TEST(CardTags, NoticesRewordTheJunkVerdictAndDropRepeats)
{
    Analysis analysis;
    analysis.errors = { "junk" };
    analysis.warnings = { "JUNK data", "slow", "slow" };
    EXPECT_EQ(noticeLines(analysis), (std::vector<std::string> { "MSD 估算判定为无效谱面 · MSD 不可用", "slow" }));
    analysis.errors = { "b", "a" };
    analysis.warnings = { "a", "MSD Junk: too short" };
    EXPECT_EQ(noticeLines(analysis), (std::vector<std::string> { "b", "a", OsuCardTexts::junkNotice().toStdString() }));
    EXPECT_TRUE(noticeLines(Analysis {}).empty());
}

TEST(CardTags, TheLevelMeterDescribesItsLevel)
{
    EXPECT_EQ(levelDescription(0), "难度档位 0/5");
    EXPECT_EQ(levelDescription(7), "难度档位 7/5");
}

TEST(PatternBlocks, TempoShareSubtypesAndTheirMotion)
{
    Analysis analysis;
    analysis.patterns = {
        { "Jumpstream", 0.4, 171.6, { { "Alpha", 0.4251 }, { "Beta", 0.07 } } },
        { "Jack", 1.3, 119.5, {} },
        { "Trill", -0.2, 0.0, {} },
        { "Roll", kFactsNaN, kFactsNaN, { { "x", kFactsNaN } } },
        { "Chord", 0.3, std::nullopt, {} },
    };
    const std::vector<PatternBlock> blocks = patternBlocks(analysis, 5);
    ASSERT_EQ(blocks.size(), 5U);
    EXPECT_EQ(blocks[0].tempo, "172 BPM");
    EXPECT_EQ(blocks[0].subtypes, "Alpha (42.5%), Beta (7.0%)");
    EXPECT_FLOAT_EQ(blocks[0].share, 0.4F);
    EXPECT_EQ(blocks[1].tempo, "120 BPM") << "halves round up";
    EXPECT_FLOAT_EQ(blocks[1].share, 1.0F);
    EXPECT_EQ(blocks[1].subtypes, "");
    EXPECT_EQ(blocks[2].tempo, std::nullopt);
    EXPECT_FLOAT_EQ(blocks[2].share, 0.0F);
    EXPECT_EQ(blocks[3].tempo, std::nullopt);
    EXPECT_FLOAT_EQ(blocks[3].share, 0.0F);
    EXPECT_EQ(blocks[3].subtypes, "x (—)");
    EXPECT_EQ(blocks[4].tempo, std::nullopt);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(blocks[static_cast<std::size_t>(i)].motionKey, "5:pattern:" + std::to_string(i));
        EXPECT_EQ(blocks[static_cast<std::size_t>(i)].delayMs, 160 + 80 * i);
    }
    EXPECT_TRUE(patternBlocks(Analysis {}, 1).empty());
}

engine::EtternaResult msd(std::optional<double> overall, std::vector<engine::SkillValue> skills = {})
{
    engine::EtternaResult result;
    result.version = "0.72.3";
    result.overall = overall;
    result.skills = std::move(skills);
    return result;
}

TEST(EtternaFacts, OneNoteWhenThereIsNothingToShowTheUnsupportedKeysFirst)
{
    EXPECT_EQ(etternaFacts(std::nullopt, 4, 1).note, "未计算 Etterna MSD");
    engine::EtternaResult both = msd(20.0);
    both.unsupportedKeys = true;
    both.error = "keys";
    EXPECT_EQ(etternaFacts(both, 10, 1).note, "MSD 估算暂不支持 10K 谱面");
    engine::EtternaResult failed = msd(20.0);
    failed.error = "timeout";
    const EtternaFacts facts = etternaFacts(failed, 4, 1);
    EXPECT_EQ(facts.note, "MSD 计算失败：timeout");
    EXPECT_EQ(facts.overall, std::nullopt);
    EXPECT_TRUE(facts.skills.empty());
}

TEST(EtternaFacts, OverallColoursAndSkillBarsOnTheirScales)
{
    struct Case {
        double overall;
        std::string text;
        Argb fill;
    };
    for (const Case& c : std::vector<Case> { { 22.5, "22.50", 0xFFF94D79 }, { 0.0, "0.00", 0xFFAAAAAA },
             { 50.0, "50.00", 0xFF000000 }, { -3.0, "-3.00", 0xFFAAAAAA }, { kFactsNaN, "—", STAR_FALLBACK } }) {
        const EtternaFacts facts = etternaFacts(msd(c.overall), 4, 1);
        ASSERT_TRUE(facts.overall.has_value());
        EXPECT_EQ(facts.overall->text, c.text);
        EXPECT_EQ(facts.overall->fill, c.fill) << c.overall;
        EXPECT_EQ(facts.overall->description, "Overall " + c.text);
    }
    EXPECT_EQ(etternaFacts(msd(50.0), 4, 1).overall->ink, starTextColor(10.0));

    const EtternaFacts facts = etternaFacts(
        msd(std::nullopt,
            { { "Stamina", 33.75 }, { "Stream", 51.2 }, { "Jack", 0 }, { "Tech", -4 }, { "x", kFactsNaN } }),
        4, 3);
    EXPECT_EQ(facts.overall, std::nullopt);
    EXPECT_EQ(facts.versionLine, "本地估算 · 0.72.3");
    ASSERT_EQ(facts.skills.size(), 5U);
    EXPECT_FLOAT_EQ(facts.skills[0].target, 0.75F);
    EXPECT_FLOAT_EQ(facts.skills[1].target, 1.0F);
    EXPECT_EQ(facts.skills[1].label, "51.20");
    EXPECT_FLOAT_EQ(facts.skills[2].target, 0.0F);
    EXPECT_FLOAT_EQ(facts.skills[3].target, 0.0F);
    EXPECT_FLOAT_EQ(facts.skills[4].target, 0.0F);
    EXPECT_EQ(facts.skills[4].label, "—");
    EXPECT_EQ(facts.skills[1].motionKey, "3:ett:1");
    for (std::size_t i = 0; i < facts.skills.size(); ++i) {
        EXPECT_EQ(facts.skills[i].delayMs, 220 + 60 * static_cast<int>(i));
    }
}

TEST(EtternaFacts, FallbackAndJunkNotesNameOurEstimate)
{
    engine::EtternaResult result = msd(std::nullopt);
    result.fallbackReason = "没有 0.75.0 的参数";
    result.junk = true;
    const EtternaFacts facts = etternaFacts(result, 4, 1);
    EXPECT_EQ(facts.note, std::nullopt);
    EXPECT_EQ(facts.fallbackNote, "已改用可用版本 · 没有 0.75.0 的参数");
    EXPECT_EQ(facts.junkNote, "MSD 估算判定为无效谱面");
}

TEST(Footer, NamesTheAlgorithmTheTimeAndOurEngine)
{
    struct Case {
        const char* selected;
        const char* actual;
        std::int64_t elapsed;
        const char* engine;
        std::string expected;
    };
    const std::string engine = "Scorvane analyser 1 (rosu-pp-js 3.1.0)";
    const std::vector<Case> cases {
        { "Mixed", "Azusa", 1234, engine.c_str(), "算法 Azusa（Mixed 自动选择） · 用时 1.2 s · " + engine },
        { "Korvo", "Azusa", 1234, engine.c_str(), "算法 Azusa · 用时 1.2 s · " + engine },
        { "Mixed", "  ", 1250, engine.c_str(), "算法 Mixed · 用时 1.2 s · " + engine },
        { "Mixed", "Mixed", 0, engine.c_str(), "算法 Mixed · 用时 0.0 s · " + engine },
        { "Mixed", "Azusa", 1350, " ", "算法 Azusa（Mixed 自动选择） · 用时 1.4 s" },
    };
    for (const Case& c : cases) {
        Analysis analysis;
        analysis.selectedAlgorithm = c.selected;
        analysis.actualAlgorithm = c.actual;
        analysis.elapsedMs = c.elapsed;
        analysis.engine = c.engine;
        EXPECT_EQ(footerText(analysis), c.expected);
    }
}

TEST(CardColors, ThemeColoursOfTheCard)
{
    EXPECT_EQ(osuBlue(true), 0xFF6C9BFFU);
    EXPECT_EQ(osuBlue(false), 0xFF2F62E0U);
    EXPECT_EQ(trackColor(true), 0x14FFFFFFU);
    EXPECT_EQ(dotOffColor(false), 0xFFD2D9E6U);
    const CardTheme dark = cardTheme(true, 0xFF333333);
    EXPECT_EQ(dark.bar.deep, 0xFF2B50C4U);
    EXPECT_EQ(dark.grid, withAlpha(0xFF333333, 0.55F));
    EXPECT_EQ(dark.marker, 0xFFFFFFFFU);
    EXPECT_FLOAT_EQ(dark.glowAlpha, 0.30F);
    const CardTheme light = cardTheme(false, 0xFFDDDDDD);
    EXPECT_EQ(light.bar.light, 0xFF82AAFFU);
    EXPECT_EQ(light.marker, 0xFF10233FU);
    EXPECT_EQ(light.heroBorder, 0xFFDDDDDDU);
    EXPECT_EQ(mix(0xFFD2D9E6, 0xFF2F62E0, 0.0F), 0xFFD2D9E6U);
    EXPECT_EQ(mix(0xFFD2D9E6, 0xFF2F62E0, 1.0F), 0xFF2F62E0U);
    EXPECT_EQ(mix(0x00000000, 0xFFFFFFFF, std::numeric_limits<float>::quiet_NaN()), 0x00000000U);
}

} // namespace
} // namespace osu::ui::card
