#include "djmax/ui/library/DetailFigures.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "core/DecimalText.h"
#include "core/TextFormat.h"
#include "ui/design/DateTimeText.h"

#include <algorithm>

namespace djmax::ui {

std::optional<std::string> shownPattern(const Song& song, std::int32_t mode, const std::optional<std::string>& pattern)
{
    if (pattern && song.chart(mode, *pattern) != nullptr) {
        return pattern;
    }
    for (std::string_view code : kDifficultyOrder) {
        if (song.chart(mode, code) != nullptr) {
            return std::string(code);
        }
    }
    return std::nullopt;
}

ScoreBlock scoreBlock(const AppData& data, const Song& song, std::int32_t mode, std::string_view pattern)
{
    ScoreBlock block;
    const auto snapshot = data.snapshots.find(mode);
    const Record* record = nullptr;
    if (snapshot != data.snapshots.end()) {
        const auto& records = snapshot->second->scores.records;
        const auto found = std::find_if(records.begin(), records.end(),
            [&](const Record& r) { return r.title == song.title && r.pattern == pattern; });
        record = found != records.end() ? &*found : nullptr;
    }
    if (record == nullptr) {
        block.note = snapshot != data.snapshots.end() ? LibraryTexts::noRecord().toStdString()
            : data.error                              ? *data.error
                                                      : LibraryTexts::setPlayerFirst().toStdString();
        return block;
    }
    block.hasRecord = true;
    block.rate = record->score;
    block.countKey = core::decimalText(song.title) + ":" + core::decimalText(mode) + ":" + std::string(pattern);
    block.rateText = core::format("%.2f%%", { record->score });
    block.power = record->djpower ? core::format("%.2f DJP", { *record->djpower }) : std::string("—");
    block.badge = record->score == 100.0 ? "pp" : record->maxCombo ? "mc" : "";
    block.footer = snapshot->second->scores.nickname + " · " + design::formatDateTime(snapshot->second->queriedAt)
        + (data.error ? LibraryTexts::cachedMark().toStdString() : "");
    return block;
}

std::vector<std::pair<std::int64_t, double>> curvePoints(
    const AppData& data, std::int32_t songId, std::int32_t mode, std::string_view pattern)
{
    const std::string key = core::decimalText(songId) + ":" + std::string(pattern);
    std::vector<std::pair<std::int64_t, double>> points;
    for (const CurveSnapshot& point : data.histories.get()) {
        if (point.button != mode) {
            continue;
        }
        if (const double* score = point.accuracies.find(key)) {
            points.emplace_back(point.queriedAt, *score);
        }
    }
    return points;
}

std::vector<TimelineRow> timelineRows(const std::vector<CatalogChange>& changes, std::int32_t songId)
{
    constexpr std::size_t kShown = 8;
    std::vector<const CatalogChange*> own;
    for (const CatalogChange& change : changes) {
        if (change.title == songId) {
            own.push_back(&change);
        }
    }
    const std::size_t first = own.size() > kShown ? own.size() - kShown : 0;
    std::vector<TimelineRow> rows;
    for (std::size_t i = first; i < own.size(); ++i) {
        rows.push_back(TimelineRow { own[i]->label, own[i]->before + " → " + own[i]->after,
            LibraryTexts::discoveredAt(design::formatDateTime(own[i]->discoveredAt)), i > first, i + 1 < own.size() });
    }
    return rows;
}

ChartFacts chartFacts(const Supplement* supplement, std::int32_t mode, std::string_view pattern)
{
    ChartFacts facts;
    facts.heading = core::decimalText(mode) + "B · " + std::string(pattern);
    if (supplement == nullptr) {
        return facts;
    }
    facts.bpm = supplement->bpm;
    facts.duration = supplement->duration;
    if (const auto notes = supplement->note(mode, pattern)) {
        facts.notes = core::decimalText(*notes);
    }
    facts.source = supplement->source;
    return facts;
}

} // namespace djmax::ui
