#include "djmax/ui/scores/BoardPartView.h"

#include "djmax/ui/scores/ScoresTexts.h"

#include "core/TextFormat.h"
#include "djmax/domain/Board.h"
#include "ui/design/DateTimeText.h"

#include <algorithm>
#include <unordered_set>

namespace djmax::ui {

namespace {

double powerOf(const Record& record)
{
    return record.djpower.value_or(0.0);
}

} // namespace

BoardPartView boardPartView(const Board& board, bool isNew, bool ascending)
{
    const std::vector<Record>& part = isNew ? board.new_ : board.basic;
    BoardPartView view;
    view.isNew = isNew;
    view.capacity = isNew ? Board::kNewSize : Board::kBasicSize;
    view.ascending = ascending;

    // Keys index the list model, so a chart that a merged backup left twice is listed once.
    std::unordered_set<std::string> seen;
    seen.reserve(part.size());
    view.rows.reserve(part.size());
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (seen.insert(part[i].key()).second) {
            view.rows.push_back({ &part[i], static_cast<std::int32_t>(i + 1) });
        }
    }
    if (ascending) {
        std::stable_sort(view.rows.begin(), view.rows.end(),
            [](const BoardRow& a, const BoardRow& b) { return powerOf(*a.record) < powerOf(*b.record); });
    }

    double sum = 0.0;
    for (const BoardRow& row : view.rows) {
        sum += powerOf(*row.record);
    }
    const std::optional<double> cutoff = board.cutoff(isNew);
    view.entryLine = cutoff
        ? core::format(ScoresTexts::entryLinePattern().toStdString(), { *cutoff })
        : core::format(ScoresTexts::notFullPattern().toStdString(), { static_cast<std::int64_t>(view.capacity) });
    view.subtotal = core::format(ScoresTexts::subtotalPattern().toStdString(),
        { static_cast<std::int64_t>(view.rows.size()), static_cast<std::int64_t>(view.capacity), sum });
    view.sortLabel = ascending ? "DJP ↑" : "DJP ↓";
    return view;
}

std::string selectionHeading(bool isNew)
{
    return isNew ? "NEW · B30" : "BASIC · B70";
}

std::string selectionCount(std::size_t count)
{
    return core::format(ScoresTexts::selectionCountPattern().toStdString(), { static_cast<std::int64_t>(count) });
}

std::string selectionGap(double gap)
{
    return core::format(ScoresTexts::selectionGapPattern().toStdString(), { gap });
}

std::string fetchLine(std::string_view nickname, std::int64_t queriedAt, bool failed)
{
    std::string line(nickname);
    line += " · ";
    if (failed) {
        line += ScoresTexts::cachedSince().toStdString();
    }
    line += design::formatDateTime(queriedAt);
    return line;
}

} // namespace djmax::ui
