#pragma once

#include <QFont>
#include <QString>

#include <vector>

namespace cards {

/// One laid-out line: its text (elided where it overflows), its left edge, its natural width and
/// its baseline, all in card units from the layout's top-left corner.
struct CardTextLine {
    QString text;
    double x = 0;
    double width = 0;
    double baseline = 0;
    double top = 0;
    double height = 0;
};

/// A text laid out for drawing: its size in whole card units, its first and last baselines, and
/// its lines with the font that draws them.
struct CardTextLayout {
    QFont font;
    double width = 0;
    double height = 0;
    double firstBaseline = 0;
    double lastBaseline = 0;
    std::vector<CardTextLine> lines;

    [[nodiscard]] int lineCount() const { return static_cast<int>(lines.size()); }
};

} // namespace cards
