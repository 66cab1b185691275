#include "osu/ui/card/AnalysisItems.h"

#include "osu/ui/card/CardTags.h"
#include "osu/ui/card/HeroFacts.h"
#include "osu/ui/card/OsuCardTexts.h"
#include "osu/ui/card/PlotData.h"
#include "osu/ui/card/SectionFacts.h"

#include "osu/engine/Analysis.h"
#include "osu/engine/AnalysisOptions.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>

namespace osu::ui::card {

namespace {

QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QColor chipColor(Argb argb)
{
    return QColor::fromRgba(argb);
}

QVariantList texts(const std::vector<std::string>& lines)
{
    QVariantList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) {
        list.append(text(line));
    }
    return list;
}

QVariantMap chipPayload(const Chip& chip)
{
    switch (chip.kind) {
    case Chip::Kind::Mode:
        return {
            { QStringLiteral("kind"), QStringLiteral("mode") },
            { QStringLiteral("tag"), text(chip.tag) },
            { QStringLiteral("label"), text(chip.label) },
            { QStringLiteral("fillDark"), chipColor(chip.dark.fill) },
            { QStringLiteral("fillLight"), chipColor(chip.light.fill) },
            { QStringLiteral("textColor"), chipColor(chip.dark.text) },
            { QStringLiteral("borderColor"), chipColor(chip.dark.border) },
        };
    case Chip::Kind::Metric:
        return {
            { QStringLiteral("kind"), QStringLiteral("metric") },
            { QStringLiteral("label"), text(chip.label) },
            { QStringLiteral("value"), text(chip.value) },
            { QStringLiteral("dot"), chipColor(chip.dot) },
        };
    case Chip::Kind::Outline:
        break;
    }
    return { { QStringLiteral("kind"), QStringLiteral("outline") }, { QStringLiteral("label"), text(chip.label) } };
}

QVariantMap heroPayload(
    const engine::Analysis& analysis, const engine::AnalysisOptions& options, std::int32_t key, bool busy)
{
    const std::optional<Headline> head = headline(analysis);
    const std::optional<Argb> glow = glowColor(head);
    QVariantList stats;
    for (const StatLine& line : mapStats(analysis.meta)) {
        stats.append(QVariantMap {
            { QStringLiteral("label"), text(line.label) }, { QStringLiteral("value"), text(line.value) } });
    }
    QVariantList lines;
    for (const DifficultyLine& line : difficultyLines(analysis)) {
        lines.append(QVariantMap { { QStringLiteral("text"), text(line.text) }, { QStringLiteral("size"), line.size },
            { QStringLiteral("lineHeight"), line.lineHeight } });
    }
    // Top to bottom: the fifth dot first, so the lit ones fill from the bottom up.
    QVariantList dots;
    for (int i = 5; i >= 1; --i) {
        dots.append(QVariantMap {
            { QStringLiteral("key"), text(motionKey(key, "dot:" + std::to_string(i))) },
            { QStringLiteral("delay"), 280 + 70 * i },
            { QStringLiteral("target"), i <= analysis.level ? 1.0 : 0.0 },
        });
    }
    QVariantList chips;
    for (const Chip& chip : tagChips(analysis, options)) {
        chips.append(chipPayload(chip));
    }
    QVariantMap hero {
        { QStringLiteral("motionKey"), text(motionKey(key, "hero")) },
        { QStringLiteral("starKey"), text(motionKey(key, "star")) },
        { QStringLiteral("busy"), busy },
        { QStringLiteral("headline"), text(headlineText(analysis.meta)) },
        { QStringLiteral("versionLine"), text(versionLine(analysis.meta)) },
        { QStringLiteral("hasValue"), head.has_value() },
        { QStringLiteral("hasGlow"), glow.has_value() },
        { QStringLiteral("glow"), glow ? chipColor(*glow) : QColor() },
        { QStringLiteral("stats"), stats },
        { QStringLiteral("lines"), lines },
        { QStringLiteral("caption"), text(captionText(analysis.caption)) },
        { QStringLiteral("levelText"), text(levelDescription(analysis.level)) },
        { QStringLiteral("dots"), dots },
        { QStringLiteral("chips"), chips },
        { QStringLiteral("notices"), texts(noticeLines(analysis)) },
    };
    if (head) {
        hero.insert(QStringLiteral("value"), head->value);
        hero.insert(QStringLiteral("label"), text(head->label));
        hero.insert(QStringLiteral("sixK"), head->sixK);
        hero.insert(QStringLiteral("description"), text(head->label + " " + formatDecimal(head->value, 2)));
    }
    return hero;
}

QVariantMap patternsPayload(const engine::Analysis& analysis, std::int32_t key)
{
    QVariantList blocks;
    for (const PatternBlock& block : patternBlocks(analysis, key)) {
        blocks.append(QVariantMap {
            { QStringLiteral("name"), text(block.name) },
            { QStringLiteral("tempo"), block.tempo ? text(*block.tempo) : QString() },
            { QStringLiteral("share"), block.share },
            { QStringLiteral("subtypes"), text(block.subtypes) },
            { QStringLiteral("key"), text(block.motionKey) },
            { QStringLiteral("delay"), block.delayMs },
        });
    }
    return {
        { QStringLiteral("motionKey"), text(motionKey(key, "patterns")) },
        { QStringLiteral("title"), OsuCardTexts::patternTitle() },
        { QStringLiteral("note"), blocks.isEmpty() ? OsuCardTexts::noPattern() : QString() },
        { QStringLiteral("blocks"), blocks },
    };
}

QVariantMap etternaPayload(const engine::Analysis& analysis, std::int32_t key)
{
    const EtternaFacts facts = etternaFacts(analysis.etterna, analysis.meta.keys, key);
    QVariantList skills;
    for (const SkillBar& skill : facts.skills) {
        skills.append(QVariantMap {
            { QStringLiteral("name"), text(skill.name) },
            { QStringLiteral("target"), skill.target },
            { QStringLiteral("label"), text(skill.label) },
            { QStringLiteral("key"), text(skill.motionKey) },
            { QStringLiteral("delay"), skill.delayMs },
        });
    }
    QVariantMap payload {
        { QStringLiteral("motionKey"), text(motionKey(key, "etterna")) },
        { QStringLiteral("title"), QStringLiteral("Etterna · MSD") },
        { QStringLiteral("note"), facts.note ? text(*facts.note) : QString() },
        { QStringLiteral("versionLine"), text(facts.versionLine) },
        { QStringLiteral("fallbackNote"), facts.fallbackNote ? text(*facts.fallbackNote) : QString() },
        { QStringLiteral("junkNote"), facts.junkNote ? text(*facts.junkNote) : QString() },
        { QStringLiteral("hasOverall"), facts.overall.has_value() },
        { QStringLiteral("skills"), skills },
    };
    if (facts.overall) {
        payload.insert(QStringLiteral("overallText"), text(facts.overall->text));
        payload.insert(QStringLiteral("overallFill"), chipColor(facts.overall->fill));
        payload.insert(QStringLiteral("overallInk"), chipColor(facts.overall->ink));
        payload.insert(QStringLiteral("overallDescription"), text(facts.overall->description));
    }
    return payload;
}

QVariantMap graphPayload(const engine::DifficultyGraph& graph, std::int32_t key)
{
    auto shape = std::make_shared<const GraphShape>(graph);
    QVariantMap payload {
        { QStringLiteral("motionKey"), text(motionKey(key, "graph")) },
        { QStringLiteral("title"), OsuCardTexts::graphTitle() },
        { QStringLiteral("description"), text(shape->description()) },
        { QStringLiteral("peakText"), text(shape->peakText()) },
        { QStringLiteral("durationText"), text(shape->durationText()) },
    };
    payload.insert(QStringLiteral("plot"), QVariant::fromValue(PlotData(std::move(shape))));
    return payload;
}

} // namespace

QList<design::KeyedItem> analysisItems(
    const engine::Analysis& analysis, const engine::AnalysisOptions& options, std::int32_t cardKey, bool busy)
{
    QList<design::KeyedItem> items;
    items.reserve(5);
    items.append({ QStringLiteral("osu-hero"), QStringLiteral("hero"), heroPayload(analysis, options, cardKey, busy) });
    items.append({ QStringLiteral("osu-patterns"), QStringLiteral("patterns"), patternsPayload(analysis, cardKey) });
    items.append({ QStringLiteral("osu-etterna"), QStringLiteral("etterna"), etternaPayload(analysis, cardKey) });
    if (analysis.graph && analysis.graph->values.size() >= 2) {
        items.append({ QStringLiteral("osu-graph"), QStringLiteral("graph"), graphPayload(*analysis.graph, cardKey) });
    }
    items.append({ QStringLiteral("osu-footer"), QStringLiteral("footer"), text(footerText(analysis)) });
    return items;
}

} // namespace osu::ui::card
