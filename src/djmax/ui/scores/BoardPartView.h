#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {
struct Board;
struct Record;
} // namespace djmax

namespace djmax::ui {

/// One row of a board part as the list shows it: the record (owned by the board) and its board rank.
struct BoardRow {
    const Record* record = nullptr;
    /// 1-based position in the part in board order, kept when the list is shown from low to high.
    std::int32_t rank = 0;
};

/// The NEW (B30) or BASIC (B70) part of a board as its tab shows it.
struct BoardPartView {
    bool isNew = false;
    std::size_t capacity = 0;
    bool ascending = false;
    /// The part in board order, or from low to high DJ POWER when ascending (a missing DJ POWER
    /// counting 0, ties keeping board order). A chart key that repeats is shown once, at its best rank.
    std::vector<BoardRow> rows;
    /// "入榜线 %.2f DJP" when the part is full, else "未满 70" / "未满 30".
    std::string entryLine;
    /// "<shown> / <capacity> 条 · 小计 %.2f DJP".
    std::string subtotal;
    /// "DJP ↑" when ascending, else "DJP ↓".
    std::string sortLabel;
};

/// The tab key "new" is the NEW part; every other key the BASIC part.
[[nodiscard]] constexpr bool isNewTab(std::string_view tab)
{
    return tab == "new";
}

/// The rows and header texts of one part of `board`.
[[nodiscard]] BoardPartView boardPartView(const Board& board, bool isNew, bool ascending);

/// "BASIC · B70" or "NEW · B30".
[[nodiscard]] std::string selectionHeading(bool isNew);
/// "<count> / 10 条".
[[nodiscard]] std::string selectionCount(std::size_t count);
/// "差 %.2f DJP".
[[nodiscard]] std::string selectionGap(double gap);
/// "<nickname> · [缓存 · 上次更新 ]<date time>".
[[nodiscard]] std::string fetchLine(std::string_view nickname, std::int64_t queriedAt, bool failed);

} // namespace djmax::ui
