#include "osu/ui/card/SectionFacts.h"

#include "osu/ui/card/CardTags.h"
#include "osu/ui/card/OsuCardTexts.h"

#include "osu/engine/Analysis.h"

#include "core/text/Whitespace.h"

#include <algorithm>
#include <cmath>

namespace osu::ui::card {

namespace {

float clampedShare(double ratio)
{
    if (std::isnan(ratio)) {
        return 0.0F;
    }
    return std::clamp(static_cast<float>(ratio), 0.0F, 1.0F);
}

// Half up to a whole number: 119.5 gives 120.
std::string tempoText(double bpm)
{
    return formatDecimal(std::floor(bpm + 0.5), 0) + " BPM";
}

} // namespace

std::string percentText(double percent, int decimals)
{
    return std::isfinite(percent) ? formatDecimal(percent, decimals) + "%" : formatDecimal(percent, decimals);
}

std::string motionKey(std::int32_t cardKey, std::string_view name)
{
    std::string key = std::to_string(cardKey);
    key += ':';
    key += name;
    return key;
}

std::vector<PatternBlock> patternBlocks(const engine::Analysis& analysis, std::int32_t cardKey)
{
    std::vector<PatternBlock> blocks;
    blocks.reserve(analysis.patterns.size());
    int index = 0;
    for (const engine::PatternRow& row : analysis.patterns) {
        PatternBlock block;
        block.name = row.name;
        if (row.bpm && *row.bpm > 0 && std::isfinite(*row.bpm)) {
            block.tempo = tempoText(*row.bpm);
        }
        block.share = clampedShare(row.ratio);
        for (const engine::PatternShare& subtype : row.subtypes) {
            if (!block.subtypes.empty()) {
                block.subtypes += ", ";
            }
            block.subtypes += subtype.name + " (" + percentText(subtype.ratio * 100.0, 1) + ")";
        }
        block.motionKey = motionKey(cardKey, "pattern:" + std::to_string(index));
        block.delayMs = 160 + 80 * index;
        blocks.push_back(std::move(block));
        ++index;
    }
    return blocks;
}

float skillTarget(double value)
{
    return clampedShare(value / 45.0);
}

EtternaFacts etternaFacts(const std::optional<engine::EtternaResult>& etterna, std::int32_t keys, std::int32_t cardKey)
{
    EtternaFacts facts;
    if (!etterna) {
        facts.note = OsuCardTexts::noEtterna().toStdString();
        return facts;
    }
    if (etterna->unsupportedKeys) {
        facts.note = OsuCardTexts::unsupportedKeys(keys).toStdString();
        return facts;
    }
    if (etterna->error) {
        facts.note = OsuCardTexts::etternaFailed(QString::fromStdString(*etterna->error)).toStdString();
        return facts;
    }
    facts.versionLine = OsuCardTexts::etternaVersion(QString::fromStdString(etterna->version)).toStdString();
    if (etterna->fallbackReason) {
        facts.fallbackNote
            = OsuCardTexts::etternaFallback(QString::fromStdString(*etterna->fallbackReason)).toStdString();
    }
    if (etterna->junk) {
        facts.junkNote = OsuCardTexts::junkNote().toStdString();
    }
    if (etterna->overall) {
        const double value = *etterna->overall;
        const double stars = msdStars(value);
        const std::string text = formatDecimal(value, 2);
        facts.overall = EtternaFacts::Overall { text, starColor(stars), starTextColor(stars), "Overall " + text };
    }
    facts.skills.reserve(etterna->skills.size());
    int index = 0;
    for (const engine::SkillValue& skill : etterna->skills) {
        facts.skills.push_back({ skill.name, skillTarget(skill.value), formatDecimal(skill.value, 2),
            motionKey(cardKey, "ett:" + std::to_string(index)), 220 + 60 * index });
        ++index;
    }
    return facts;
}

std::string durationText(double durationMs)
{
    if (!std::isfinite(durationMs) || durationMs < 0) {
        return "—";
    }
    // Lengths past what 64 bits of seconds hold are clamped rather than overflowed.
    const double whole = std::trunc(durationMs / 1000.0);
    constexpr double kLimit = 9.2e18;
    const auto seconds = static_cast<std::int64_t>(std::min(whole, kLimit));
    const std::int64_t rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string footerText(const engine::Analysis& analysis)
{
    const bool actualBlank = core::text::isBlank(analysis.actualAlgorithm);
    const std::string& shown = actualBlank ? analysis.selectedAlgorithm : analysis.actualAlgorithm;
    std::string text = OsuCardTexts::algorithm(QString::fromStdString(shown)).toStdString();
    if (analysis.selectedAlgorithm == "Mixed" && !actualBlank && analysis.actualAlgorithm != "Mixed") {
        text += OsuCardTexts::mixedChosen().toStdString();
    }
    text += OsuCardTexts::elapsed(
        QString::fromStdString(formatDecimal(static_cast<double>(analysis.elapsedMs) / 1000.0, 1)))
                .toStdString();
    if (!core::text::isBlank(analysis.engine)) {
        text += " · " + analysis.engine;
    }
    return text;
}

} // namespace osu::ui::card
