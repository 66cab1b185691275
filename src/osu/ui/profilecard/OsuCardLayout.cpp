/*
 * Works out where everything on the card goes and what its texts say, without drawing anything.
 * osuCardGeometry starts from fixed sizes for each layout and stacks the blocks upwards from the
 * footer, while the other functions turn optional player data into display strings with a fallback
 * for missing values. showsScorePanel gives the answer that the geometry takes as its scorePanel
 * argument, so both should come from the same input and options. modRowPlan measures through
 * callbacks, which keeps it independent of any font or icon set.
 */
#include "osu/ui/profilecard/OsuCardLayout.h"

#include "osu/ui/profilecard/OsuCardRecords.h"
#include "osu/ui/profilecard/OsuProfileCardTexts.h"

#include "ui/cards/CardNumbers.h"

#include "core/text/CaseMapping.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

#include <algorithm>

namespace osu::ui {

// Positions depend on each other from the bottom up: footer, score panel, tiles, number box, then
// avatar and name. Portrait with a panel gives panelTop 1372 - 16 - 340 = 1016, statsTop 1016 - 24
// - 140 = 852, boxTop 852 - 24 - 260 = 568 and avatarTop 340. Changing one height therefore moves
// everything above it.
OsuCardGeometry osuCardGeometry(cards::CardLayout layout, bool scorePanel)
{
    OsuCardGeometry g;
    g.portrait = layout == cards::CardLayout::Portrait;
    g.scorePanel = scorePanel;
    g.width = cards::cardLayoutWidth(layout);
    g.height = cards::cardLayoutHeight(layout);
    if (g.portrait) {
        g.margin = 60;
        g.gap = 24;
        g.footer = 1372;
        g.panelHeight = 340;
        g.panelRadius = 28;
        // The score panel takes height from the tiles, which shrink from two rows of two to a
        // single row of four.
        g.tileHeight = scorePanel ? 140 : 176;
        g.columns = scorePanel ? 4 : 2;
        g.rows = scorePanel ? 1 : 2;
        g.tileRadius = 22;
        g.tileInset = 26;
        g.boxHeight = scorePanel ? 260 : 280;
        g.boxX = g.margin;
        g.boxRadius = 30;
        g.boxInset = 36;
        g.labelSize = 22;
        g.labelOffset = 20;
        g.numberSize = 120;
        g.percentileSize = 24;
        g.avatarX = 60;
        g.avatarSide = 200;
        g.nameX = 292;
        g.nameSize = 62;
        // The 292 is nameX, so the name and the chips end at the right margin; moving nameX means
        // changing all three.
        g.nameMaxWidth = g.width - g.margin - 292;
        g.nameMinScale = 0.62;
        g.chipsSize = 26;
        g.chipsMaxWidth = g.width - g.margin - 292;
    } else {
        g.margin = 56;
        g.gap = 18;
        g.footer = 750;
        g.panelHeight = 150;
        g.panelRadius = 24;
        g.tileHeight = scorePanel ? 112 : 150;
        g.columns = 4;
        g.rows = 1;
        g.tileRadius = 18;
        g.tileInset = 22;
        g.boxHeight = scorePanel ? 210 : 300;
        g.boxX = 636;
        g.boxRadius = 26;
        g.boxInset = 28;
        g.labelSize = 18;
        g.labelOffset = 16;
        g.numberSize = 104;
        g.percentileSize = 20;
        g.avatarX = 84;
        g.avatarSide = 150;
        g.nameX = 260;
        g.nameSize = 42;
        g.nameMaxWidth = 330;
        g.nameMinScale = 0.6;
        g.chipsSize = 21;
        g.chipsMaxWidth = 330;
    }
    // In both layouts this comes out true exactly when there is no score panel.
    g.bigTiles = g.rows == 2 || (!g.portrait && !scorePanel);
    // The gaps lie only between columns, hence one fewer than the columns. A width of 1080 with
    // margin 60, gap 24 and 4 columns would give (1080 - 120 - 72) / 4 = 222.
    g.tileWidth = (g.width - 2 * g.margin - (g.columns - 1) * g.gap) / g.columns;
    g.boxWidth = g.width - g.margin - g.boxX;
    g.panelTop = scorePanel ? g.footer - 16 - g.panelHeight : 0;
    // Without a panel the tiles move down into its place and keep the same 16 above the footer.
    const double statsBottom = scorePanel ? g.panelTop - g.gap : g.footer - 16;
    g.statsTop = statsBottom - g.rows * g.tileHeight - (g.rows - 1) * g.gap;
    g.boxTop = g.statsTop - g.gap - g.boxHeight;
    if (g.portrait) {
        // The 200 here, and the 150 in the other branch, repeat avatarSide and must change with
        // it. Portrait puts the avatar above the box, while the other layout centres it on the
        // box's height.
        g.avatarTop = g.boxTop - 28 - 200;
        g.nameBaseline = g.avatarTop + 130;
        g.chipsBaseline = g.avatarTop + 186;
        g.bandHeight = g.avatarTop + 100;
    } else {
        g.avatarTop = g.boxTop + (g.boxHeight - 150) / 2;
        g.nameBaseline = g.avatarTop + 66;
        g.chipsBaseline = g.avatarTop + 126;
        g.bandHeight = g.boxTop + 0.55 * g.boxHeight;
    }
    return g;
}

// The option alone is not enough: without a score the panel's space goes to the tiles and the box.
bool showsScorePanel(const OsuCardInput& input, const OsuCardOptions& options)
{
    return options.score && input.score.has_value();
}

std::string cardName(std::string_view name)
{
    return core::text::isBlank(name) ? OsuProfileCardTexts::defaultName().toStdString() : std::string(name);
}

std::string avatarLetter(std::string_view name)
{
    if (core::text::isBlank(name)) {
        return "O";
    }
    // decodeUtf8 is called only for end, the byte length of the first character, so a multi-byte
    // letter is not cut in half.
    std::size_t end = 0;
    static_cast<void>(core::text::decodeUtf8(name, end));
    return core::text::toUpperCase(name.substr(0, end));
}

std::optional<std::string> percentileLine(std::optional<std::int64_t> rank, std::optional<double> rankPercent)
{
    // The percentile is a fraction from 0 to 1. Writing the range test as a negated "inside" also
    // rejects NaN, which fails both comparisons.
    if (!rankPercent || !(*rankPercent >= 0 && *rankPercent <= 1) || !rank || *rank < 1) {
        return std::nullopt;
    }
    const double percent = *rankPercent * 100;
    // Two decimals would round very small shares towards 0.00, so they get their own text. A
    // fraction of 0.00005 is 0.005 percent and lands here, 0.05 shows 5 with two decimals and 0.25
    // shows 25 with one.
    if (percent < 0.01) {
        return OsuProfileCardTexts::topTiny().toStdString();
    }
    std::string line = OsuProfileCardTexts::topPrefix().toStdString();
    line += cards::groupedNumber(percent < 10 ? 2 : 1, percent);
    line += '%';
    return line;
}

// The flag tells a real number from the placeholder text; a pp of 0 still counts as a number.
PerformanceText performanceText(std::optional<double> pp)
{
    if (!pp) {
        return { OsuProfileCardTexts::noPerformance().toStdString(), false };
    }
    return { cards::groupedNumber(2, *pp), true };
}

// A rank below 1 is treated as missing, yet 0 plays is shown as a number. Accuracy is already in
// percent, unlike the percentile's fraction, and is not multiplied.
std::array<StatTileText, 4> statTiles(const OsuCardInput& input)
{
    const std::string none = "—";
    const auto ranked = [&](const std::optional<std::int64_t>& rank) {
        if (!rank || *rank < 1) {
            return none;
        }
        std::string text = "#";
        text += cards::groupedInteger(*rank);
        return text;
    };
    return { {
        { OsuProfileCardTexts::globalRank().toStdString(), ranked(input.rank) },
        { OsuProfileCardTexts::countryRank().toStdString(), ranked(input.countryRank) },
        { OsuProfileCardTexts::accuracy().toStdString(),
            input.accuracy ? cards::groupedNumber(2, *input.accuracy) + "%" : none },
        { OsuProfileCardTexts::plays().toStdString(), input.plays ? cards::groupedInteger(*input.plays) : none },
    } };
}

std::string footerText(const OsuCardInput& input, const OsuCardOptions& options, std::string_view zoneId)
{
    std::string text = OsuProfileCardTexts::footer().toStdString();
    if (options.date) {
        text += OsuProfileCardTexts::footerDate().toStdString();
        // An empty zone id selects the overload that takes no zone.
        text += zoneId.empty() ? cards::cardDateText(input.queriedAt) : cards::cardDateText(input.queriedAt, zoneId);
    }
    return text;
}

std::string_view cardModeLabel(std::int32_t mode)
{
    static constexpr std::array<std::string_view, 4> kLabels { "osu!", "osu!taiko", "osu!catch", "osu!mania" };
    // Clamping keeps the index inside the table: -1 reads as "osu!" and 7 as "osu!mania".
    return kLabels[static_cast<std::size_t>(std::clamp(mode, 0, 3))];
}

// Blank and repeated mods are dropped, keeping the order of first appearance, and an empty list
// becomes the single entry "NM".
ModRowPlan modRowPlan(const std::vector<std::string>& mods, double x, double s, double maxWidth,
    const std::function<bool(const std::string&)>& hasIcon, const std::function<double(const std::string&)>& textWidth)
{
    std::vector<std::string> entries;
    for (const std::string& mod : mods) {
        if (!core::text::isBlank(mod) && std::find(entries.begin(), entries.end(), mod) == entries.end()) {
            entries.push_back(mod);
        }
    }
    if (entries.empty()) {
        entries.emplace_back("NM");
    }
    const double chipHeight = 2 * s;
    const double limit = x + maxWidth;
    ModRowPlan plan;
    double next = x;
    for (const std::string& entry : entries) {
        const bool icon = hasIcon(entry);
        // With s = 20 and a text 30 wide, a plain chip is 30 + 16 = 46 wide; an icon adds 0.9 * 40
        // + 4 = 40, making 86. The next chip starts 10 further on.
        const double width = textWidth(entry) + 0.8 * s + (icon ? 0.9 * chipHeight + 4 : 0);
        if (next + width > limit) {
            // Stops at the first chip that does not fit instead of trying narrower ones later, so
            // the chips shown are always a leading run and the rest can simply be counted.
            break;
        }
        plan.chips.push_back({ entry, next, width, icon });
        next += width + 0.5 * s;
    }
    // When not even the first chip fits, more and moreX keep their defaults, so the hidden mods
    // are not counted.
    if (!plan.chips.empty()) {
        plan.more = entries.size() - plan.chips.size();
        plan.moreX = next;
    }
    return plan;
}

} // namespace osu::ui
