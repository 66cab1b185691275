#pragma once

#include "ui/motion/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace djmax {
class ClassStyles;
struct Record;
} // namespace djmax

namespace djmax::ui {

/// The texts and colours of the DJ CLASS summary card.
struct ClassSummaryText {
    /// The board holds at most this many charts.
    static constexpr int kBoardSize = 100;

    /// "5B".
    [[nodiscard]] static std::string keyMode(std::int32_t button);
    /// "已收录 1234 条成绩".
    [[nodiscard]] static std::string recordsNote(std::size_t records);
    /// The class as stored, or "段位未知" when it is blank.
    [[nodiscard]] static std::string classLabel(std::string_view djClass);
    /// "贡献合计 12345.68".
    [[nodiscard]] static std::string contribution(double djPowerSum);
    /// "87 / 100 条", or "分组资料缺失" when any record lacks its group or its DJ POWER, since
    /// the count cannot be trusted then.
    [[nodiscard]] static std::string boardCount(std::span<const Record> records, std::int32_t count);
    /// The charts on the board built from `records`, BASIC and NEW together.
    [[nodiscard]] static std::int32_t boardSize(std::span<const Record> records);

    /// The class colour: the family's colour from `styles`, or `muted` when the class text
    /// does not parse, the family has no entry, or its colour text is not a colour.
    [[nodiscard]] static motion::Color classColor(
        const ClassStyles* styles, std::string_view djClass, motion::Color muted);
    /// True for MIDDLEMAN and above.
    [[nodiscard]] static bool upperClass(std::string_view djClass);
    /// The figure's gradient: seven rainbow colours for an upper class, else the class colour
    /// fading to 65 % alpha.
    [[nodiscard]] static std::vector<motion::Color> gradient(bool upper, motion::Color classColor);
};

} // namespace djmax::ui
