#include "osu/ui/card/CardTags.h"

#include "osu/ui/card/OsuCardTexts.h"
#include "osu/ui/card/SectionFacts.h"

#include "osu/engine/Analysis.h"
#include "osu/engine/AnalysisOptions.h"

#include "core/text/CaseMapping.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <cmath>

namespace osu::ui::card {

namespace {

using engine::Analysis;
using engine::AnalysisOptions;

Chip modeChip(const std::string& tag, std::string label)
{
    Chip chip;
    chip.kind = Chip::Kind::Mode;
    chip.tag = tag;
    chip.label = std::move(label);
    chip.dark = modeTagColors(tag, true);
    chip.light = modeTagColors(tag, false);
    return chip;
}

Chip outlineChip(std::string text)
{
    Chip chip;
    chip.label = std::move(text);
    return chip;
}

Chip metricChip(std::string label, double value, double stars)
{
    Chip chip;
    chip.kind = Chip::Kind::Metric;
    chip.label = std::move(label);
    chip.value = formatDecimal(value, 2);
    chip.dot = starColor(stars);
    return chip;
}

} // namespace

double msdStars(double msd)
{
    if (msd < 0) {
        return 0;
    }
    return std::min(msd, 45.0) / 45.0 * 10.0;
}

std::vector<Chip> tagChips(const Analysis& analysis, const AnalysisOptions& options)
{
    std::vector<Chip> chips;
    if (analysis.modeTags.size() < 2) {
        const std::string* tag = analysis.currentModeTag ? &*analysis.currentModeTag
            : analysis.modeTags.empty()                  ? nullptr
                                                         : &analysis.modeTags.front().tag;
        if (tag != nullptr) {
            chips.push_back(modeChip(*tag, *tag));
        }
    } else {
        for (const engine::ModeShare& share : analysis.modeTags) {
            chips.push_back(modeChip(share.tag, share.tag + " " + percentText(share.pct, 0)));
        }
    }
    if (analysis.svTag) {
        chips.push_back(modeChip("SV", "SV"));
    }
    if (analysis.category && !core::text::isBlank(*analysis.category) && *analysis.category != "SV") {
        chips.push_back(outlineChip(*analysis.category));
    }
    if (analysis.etterna && analysis.etterna->overall) {
        const double msd = *analysis.etterna->overall;
        chips.push_back(metricChip("MSD", msd, msdStars(msd)));
    }
    if (analysis.interludeStar) {
        const double value = *analysis.interludeStar;
        chips.push_back(metricChip("Interlude", value, value * 10.0 / 15.0));
    }
    if (analysis.vibro) {
        chips.push_back(outlineChip("Vibro"));
    }
    if (options.speedRate != 1.0) {
        chips.push_back(outlineChip(
            std::isfinite(options.speedRate) ? rateLabel(options.speedRate) : formatDecimal(options.speedRate, 2)));
    }
    if (options.odFlag) {
        chips.push_back(outlineChip(*options.odFlag));
    }
    if (options.cvtFlag) {
        chips.push_back(outlineChip(*options.cvtFlag));
    }
    return chips;
}

std::vector<std::string> noticeLines(const Analysis& analysis)
{
    std::vector<std::string> lines;
    lines.reserve(analysis.errors.size() + analysis.warnings.size());
    const auto add = [&lines](const std::string& text) {
        std::string line = core::text::toLowerCase(text).find("junk") != std::string::npos
            ? OsuCardTexts::junkNotice().toStdString()
            : text;
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
            lines.push_back(std::move(line));
        }
    };
    for (const std::string& text : analysis.errors) {
        add(text);
    }
    for (const std::string& text : analysis.warnings) {
        add(text);
    }
    return lines;
}

std::string levelDescription(std::int32_t level)
{
    return OsuCardTexts::levelDescription(level).toStdString();
}

} // namespace osu::ui::card
