#include "osu/ui/presentation/ScoreTexts.h"

#include "osu/online/OfficialImages.h"

#include "core/DecimalText.h"
#include "core/text/IsoInstant.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"
#include "ui/design/DateTimeText.h"

#include <algorithm>
#include <array>

namespace osu::ui {

namespace {

struct Judgement {
    std::string_view official;
    std::string_view lazer;
    std::string_view mania;
    std::string_view other;
};

constexpr std::array<Judgement, 6> kJudgements { {
    { "count_geki", "perfect", "MAX / 320", "Perfect" },
    { "count_300", "great", "300", "300" },
    { "count_katu", "good", "200", "Good" },
    { "count_100", "ok", "100", "100" },
    { "count_50", "meh", "50", "50" },
    { "count_miss", "miss", "Miss", "Miss" },
} };

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTicks { {
    { "large_tick_hit", "大刻度命中" },
    { "small_tick_hit", "小刻度命中" },
    { "large_tick_miss", "大刻度漏击" },
    { "small_tick_miss", "小刻度漏击" },
    { "slider_tail_hit", "滑条尾部命中" },
    { "ignore_hit", "额外命中" },
    { "ignore_miss", "额外漏击" },
} };

} // namespace

std::string modeLabel(std::int32_t mode)
{
    switch (mode) {
    case 0:
        return "osu!";
    case 1:
        return "osu!taiko";
    case 2:
        return "osu!catch";
    case 3:
        return "osu!mania";
    default:
        return "未知模式";
    }
}

std::vector<std::string> displayedMods(std::string_view mods)
{
    std::vector<std::string> shown;
    std::size_t pos = 0;
    std::size_t start = 0;
    const auto take = [&](std::size_t end) {
        if (end > start) {
            std::string piece(mods.substr(start, end - start));
            if (std::find(shown.begin(), shown.end(), piece) == shown.end()) {
                shown.push_back(std::move(piece));
            }
        }
    };
    while (pos < mods.size()) {
        const std::size_t at = pos;
        const char32_t codePoint = core::text::decodeUtf8(mods, pos);
        if (core::text::isWhitespace(codePoint)) {
            take(at);
            start = pos;
        }
    }
    take(mods.size());
    if (shown.empty()) {
        shown.emplace_back("NM");
    }
    return shown;
}

CompactMods compactMods(std::vector<std::string> mods)
{
    CompactMods compact;
    if (mods.size() > kCompactModLimit) {
        compact.more = mods.size() - kCompactModLimit;
        mods.resize(kCompactModLimit);
    }
    compact.shown = std::move(mods);
    return compact;
}

std::string gradeLabel(std::string_view grade)
{
    if (grade == "X") {
        return "SS";
    }
    if (grade == "XH") {
        return "SSH";
    }
    return std::string(grade);
}

std::string starBadgeText(std::optional<double> stars)
{
    return "★ " + osu::online::formatOptionalDecimal(stars, 2);
}

std::string mapTitle(std::string_view title)
{
    return core::text::isBlank(title) ? std::string("谱面资料暂不可用") : std::string(title);
}

std::string playTimeText(std::string_view time)
{
    if (const std::optional<core::text::IsoInstant> instant = core::text::parseIsoInstant(time)) {
        return design::formatDateTime(instant->epochMillis());
    }
    std::string shown(core::text::utf16Prefix(time, 16));
    std::replace(shown.begin(), shown.end(), 'T', ' ');
    return shown;
}

std::string lengthText(std::optional<std::int64_t> seconds)
{
    if (!seconds) {
        return "—";
    }
    const std::int64_t rest = *seconds % 60;
    return core::decimalText(*seconds / 60) + (rest < 10 ? ":0" : ":") + core::decimalText(rest);
}

std::string judgementLabel(std::string_view key, bool mania)
{
    for (const Judgement& judgement : kJudgements) {
        if (key == judgement.official || key == judgement.lazer) {
            return std::string(mania ? judgement.mania : judgement.other);
        }
    }
    for (const auto& [name, label] : kTicks) {
        if (key == name) {
            return std::string(label);
        }
    }
    return std::string(key);
}

std::vector<JudgementRow> judgementRows(const std::vector<std::pair<std::string, std::string>>& statistics, bool mania)
{
    std::vector<JudgementRow> rows;
    rows.reserve((statistics.size() + 1) / 2);
    for (std::size_t i = 0; i < statistics.size(); ++i) {
        if (i % 2 == 0) {
            rows.emplace_back();
        }
        rows.back().emplace_back(judgementLabel(statistics[i].first, mania), statistics[i].second);
    }
    return rows;
}

std::string playKindLine(std::optional<bool> lazer, const std::optional<std::string>& time, bool privateServer)
{
    const std::string_view client = lazer ? (*lazer ? "lazer" : "stable")
        : privateServer                   ? "veyra 私服成绩"
                                          : "官方成绩";
    return std::string(client) + " · " + (time ? playTimeText(*time) : std::string("游玩时间未知"));
}

std::optional<std::string> convertedModeNote(std::int32_t scoreMode, std::int32_t mapMode)
{
    if (mapMode < 0 || mapMode == scoreMode) {
        return std::nullopt;
    }
    return "成绩模式 " + modeLabel(scoreMode) + "；谱面原生模式 " + modeLabel(mapMode);
}

std::string countText(std::optional<std::int64_t> count)
{
    return count ? core::decimalText(*count) : std::string("—");
}

std::string rankText(std::optional<std::int64_t> rank)
{
    if (!rank) {
        return "—";
    }
    // Appended rather than "#" + …, which GCC 12 misreads as an overlapping copy (-Wrestrict).
    std::string text = "#";
    text += core::decimalText(*rank);
    return text;
}

} // namespace osu::ui
