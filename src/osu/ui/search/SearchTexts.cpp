#include "osu/ui/search/SearchTexts.h"

#include "osu/ui/presentation/ScoreTexts.h"

#include "osu/online/OfficialImages.h"

#include "core/DecimalText.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace osu::ui {

using osu::online::OsuMap;
using osu::online::OsuMapset;
using osu::online::OsuSearchFilters;
using osu::online::Ruleset;

namespace {

/// The four rulesets have names of their own; every other mode shares "未知模式".
constexpr std::array<std::string_view, 5> kModeNames { "osu!", "osu!taiko", "osu!catch", "osu!mania", "未知模式" };

[[nodiscard]] std::size_t modeSlot(std::int32_t mode)
{
    return mode >= 0 && mode <= 3 ? static_cast<std::size_t>(mode) : 4;
}

template <class Option, class Value> std::string_view optionLabel(std::span<const Option> options, const Value& value)
{
    const auto found = std::find_if(
        options.begin(), options.end(), [&value](const Option& option) { return option.first == value; });
    return found != options.end() ? found->second : std::string_view();
}

/// A range as the form names it: both bounds, or the one given; empty with neither.
std::string rangeText(std::string_view name, std::string_view lower, std::string_view upper, std::string_view unit)
{
    const std::string_view from = core::text::trim(lower);
    const std::string_view to = core::text::trim(upper);
    if (from.empty() && to.empty()) {
        return {};
    }
    std::string text(name);
    if (!from.empty() && !to.empty()) {
        text += " " + std::string(from) + "–" + std::string(to);
    } else if (!from.empty()) {
        text += " ≥ " + std::string(from);
    } else {
        text += " ≤ " + std::string(to);
    }
    return text + std::string(unit);
}

} // namespace

std::string searchRowByline(const OsuMapset& set)
{
    std::string line;
    line.reserve(set.artist.size() + set.creator.size() + 4);
    line += set.artist;
    line += " · ";
    line += set.creator;
    return line;
}

std::string searchRowLine(const OsuMapset& set, std::optional<Ruleset> mode)
{
    // Names in order of first appearance: at most five distinct ones, so a fixed table serves.
    std::array<std::size_t, 5> order {};
    std::size_t named = 0;
    std::array<bool, 5> seen {};
    std::optional<double> lowest;
    std::optional<double> highest;
    const std::optional<std::int32_t> wanted = mode ? std::optional(osu::online::indexOf(*mode)) : std::nullopt;
    for (const OsuMap& map : set.maps) {
        if (wanted && map.mode != *wanted) {
            continue;
        }
        const std::size_t slot = modeSlot(map.mode);
        if (!seen[slot]) {
            seen[slot] = true;
            order[named++] = slot;
        }
        if (map.stars) {
            lowest = lowest ? std::min(*lowest, *map.stars) : *map.stars;
            highest = highest ? std::max(*highest, *map.stars) : *map.stars;
        }
    }
    std::string line;
    line.reserve(64);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) {
            line += " / ";
        }
        line += kModeNames[order[i]];
    }
    if (lowest) {
        line += " · ";
        line += osu::online::formatOptionalDecimal(lowest, 2);
        line += "—";
        line += osu::online::formatOptionalDecimal(highest, 2);
        line += " ★";
    }
    // A set without difficulties (of the mode) names no ruleset: the line starts at its status.
    if (!line.empty()) {
        line += " · ";
    }
    line += set.status ? std::string_view(*set.status) : std::string_view("状态未知");
    return line;
}

std::string searchSummary(std::size_t loaded, std::optional<std::int64_t> total)
{
    std::string text = "已加载 " + core::decimalText(static_cast<std::int64_t>(loaded)) + " 个谱包";
    if (total) {
        text += " · 官方匹配 " + core::decimalText(*total) + " 个";
    }
    return text;
}

std::int32_t sheetFilterCount(const OsuSearchFilters& filters)
{
    OsuSearchFilters withoutMode = filters;
    withoutMode.mode.reset();
    return withoutMode.activeCount();
}

std::string filterButtonText(std::int32_t count)
{
    return count == 0 ? std::string("筛选") : "筛选 · " + core::decimalText(count);
}

std::string activeFiltersText(const OsuSearchFilters& filters)
{
    const OsuSearchFilters defaults;
    std::vector<std::string> parts;
    if (filters.status != defaults.status) {
        const std::string_view label = optionLabel(osu::online::searchStatusOptions(), filters.status);
        parts.emplace_back(label.empty() ? std::string_view(filters.status) : label);
    }
    if (filters.sort != defaults.sort) {
        const std::string_view label = optionLabel(osu::online::searchSortOptions(), filters.sort);
        parts.push_back("排序 " + std::string(label.empty() ? std::string_view(filters.sort) : label));
    }
    for (std::string range : { rangeText("星级", filters.starsMin, filters.starsMax, ""),
             rangeText("BPM", filters.bpmMin, filters.bpmMax, ""),
             rangeText("时长", filters.lengthMin, filters.lengthMax, " 秒") }) {
        if (!range.empty()) {
            parts.push_back(std::move(range));
        }
    }
    const auto numbered = [&parts](std::string_view name, std::optional<std::int32_t> value,
                              std::span<const osu::online::NumberOption> options) {
        if (value) {
            const std::string_view label = optionLabel(options, *value);
            parts.push_back(std::string(name) + " " + (label.empty() ? core::decimalText(*value) : std::string(label)));
        }
    };
    numbered("流派", filters.genre, osu::online::searchGenreOptions());
    numbered("语言", filters.language, osu::online::searchLanguageOptions());
    if (parts.empty()) {
        return {};
    }
    std::string text = "已启用筛选：";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : " · ") + parts[i];
    }
    return text;
}

std::string modeTabValue(const OsuSearchFilters& filters)
{
    return filters.mode ? std::string(osu::online::apiName(*filters.mode)) : std::string("all");
}

OsuSearchFilters withModeTab(OsuSearchFilters filters, std::string_view value)
{
    filters.mode = osu::online::rulesetByApiName(value);
    return filters;
}

std::string choiceCaption(
    std::string_view label, std::string_view value, std::span<const osu::online::TextOption> options)
{
    const auto found = std::find_if(options.begin(), options.end(),
        [value](const osu::online::TextOption& option) { return option.first == value; });
    std::string caption(label);
    caption += " · ";
    caption += found != options.end() ? found->second : value;
    return caption;
}

std::string choiceCaption(
    std::string_view label, std::int32_t value, std::span<const osu::online::NumberOption> options)
{
    const auto found = std::find_if(options.begin(), options.end(),
        [value](const osu::online::NumberOption& option) { return option.first == value; });
    std::string caption(label);
    caption += " · ";
    caption += found != options.end() ? std::string(found->second) : core::decimalText(value);
    return caption;
}

std::string starsFact(std::optional<double> stars)
{
    return osu::online::formatOptionalDecimal(stars, 2) + " ★";
}

std::string bpmFact(std::optional<double> bpm)
{
    return osu::online::formatOptionalDecimal(bpm, 1);
}

std::string chooserNote(const OsuMap* chosen, std::size_t difficulties)
{
    std::string note = chosen != nullptr ? modeLabel(chosen->mode) : std::string("—");
    note += " · ";
    note += osu::online::formatOptionalDecimal(chosen != nullptr ? chosen->stars : std::nullopt, 2);
    note += " ★ · ";
    note += core::decimalText(static_cast<std::int64_t>(difficulties));
    note += " 个难度";
    return note;
}

std::string difficultyNote(const OsuMap& map)
{
    return modeLabel(map.mode) + " · " + starsFact(map.stars);
}

std::string statusTag(const OsuMap& map, const OsuMapset& set)
{
    if (map.status) {
        return *map.status;
    }
    return set.status ? *set.status : std::string("状态未知");
}

std::string idNote(std::optional<std::int64_t> mapId, std::int64_t setId)
{
    return "bid " + (mapId ? core::decimalText(*mapId) : std::string("—")) + " · 谱包 " + core::decimalText(setId);
}

std::optional<std::string> officialSetPage(std::string_view origin, std::int64_t setId)
{
    if (setId <= 0) {
        return std::nullopt;
    }
    return std::string(origin) + "/beatmapsets/" + core::decimalText(setId);
}

std::optional<std::string> officialBeatmapPage(std::string_view origin, std::optional<std::int64_t> mapId)
{
    if (!mapId || *mapId <= 0) {
        return std::nullopt;
    }
    return std::string(origin) + "/beatmaps/" + core::decimalText(*mapId);
}

} // namespace osu::ui
