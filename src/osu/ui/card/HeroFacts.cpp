#include "osu/ui/card/HeroFacts.h"

#include "osu/ui/card/OsuCardTexts.h"
#include "osu/ui/card/SectionFacts.h"

#include "osu/engine/Analysis.h"

#include "core/text/CaseMapping.h"
#include "core/text/Regex.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

#include <cmath>

namespace osu::ui::card {

std::optional<Headline> headline(const engine::Analysis& analysis)
{
    // NaN is not above 0, so a NaN constant falls through to the star rating.
    if (analysis.sixKConst && *analysis.sixKConst > 0) {
        return Headline { *analysis.sixKConst, "LV", true };
    }
    if (analysis.star) {
        return Headline { *analysis.star, "SR", false };
    }
    return std::nullopt;
}

std::optional<Argb> glowColor(const std::optional<Headline>& headline)
{
    if (!headline) {
        return std::nullopt;
    }
    const double stars = headline->scaled(headline->value);
    const Argb color = starColor(stars);
    return luminance(color) < 0.04 ? starTextColor(stars) : color;
}

std::string shownTitle(const engine::BeatmapMeta& meta)
{
    if (!core::text::isBlank(meta.titleUnicode)) {
        return meta.titleUnicode;
    }
    if (!core::text::isBlank(meta.title)) {
        return meta.title;
    }
    return OsuCardTexts::untitled().toStdString();
}

std::string headlineText(const engine::BeatmapMeta& meta)
{
    const std::string& artist = core::text::isBlank(meta.artistUnicode) ? meta.artist : meta.artistUnicode;
    std::string title = shownTitle(meta);
    return core::text::isBlank(artist) ? title : artist + " - " + title;
}

std::string versionLine(const engine::BeatmapMeta& meta)
{
    std::string line;
    if (!core::text::isBlank(meta.version)) {
        line = "[" + meta.version + "]";
    }
    if (!core::text::isBlank(meta.creator)) {
        line += line.empty() ? meta.creator : "  // " + meta.creator;
    }
    return line;
}

std::vector<StatLine> mapStats(const engine::BeatmapMeta& meta)
{
    std::vector<StatLine> lines;
    if (meta.lnRatio) {
        lines.push_back({ "LN%", percentText(*meta.lnRatio * 100.0, 1) });
    }
    if (meta.keys >= 1) {
        lines.push_back({ "Keys", std::to_string(meta.keys) });
    }
    if (meta.od) {
        lines.push_back({ "OD", formatDecimal(*meta.od, 1) });
    }
    return lines;
}

int difficultyLineSize(std::string_view line)
{
    const std::size_t length = core::text::utf16Length(line);
    if (length <= 9) {
        return 24;
    }
    if (length <= 13) {
        return 21;
    }
    if (length <= 17) {
        return 18;
    }
    return 16;
}

std::vector<DifficultyLine> difficultyLines(const engine::Analysis& analysis)
{
    std::vector<DifficultyLine> lines;
    const auto add = [&lines](std::string text) {
        const int size = difficultyLineSize(text);
        lines.push_back({ std::move(text), size, 1.18 * size });
    };
    if (analysis.diffLines.empty()) {
        add(analysis.numericHint.value_or("—"));
        return lines;
    }
    lines.reserve(analysis.diffLines.size());
    // The star rating's own line ("★ 4.12") says again what the headline shows beside it.
    const std::optional<Headline> head = headline(analysis);
    const bool repeatsHeadline = head && !head->sixK && analysis.actualAlgorithm == "Roxy";
    for (std::size_t i = repeatsHeadline && analysis.diffLines.size() > 1 ? 1 : 0; i < analysis.diffLines.size(); ++i) {
        add(analysis.diffLines[i]);
    }
    return lines;
}

std::string captionText(std::string_view caption)
{
    static const core::text::Regex leadingTag(R"(^\[[^\]]+\]\s*)");
    std::string rest(caption);
    if (const auto match = leadingTag.find(caption)) {
        rest.erase(match->begin, match->end - match->begin);
    }
    return core::text::isBlank(rest) ? std::string() : core::text::toUpperCase(rest);
}

} // namespace osu::ui::card
