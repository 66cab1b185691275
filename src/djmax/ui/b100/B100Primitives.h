#pragma once

#include "djmax/data/PackGradient.h"
#include "djmax/ui/b100/B100Canvas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace djmax::ui {

struct B100Layout;

/// How drawB100Text draws; every field the caller does not set keeps its default.
struct B100TextStyle {
    double size = 20;
    /// The text colour; the caller's ink when unset.
    std::optional<QColor> color;
    bool bold = false;
    double maxWidth = 1800;
    /// Paints the text instead of the colour.
    std::optional<QBrush> brush;
    /// Shrinks a text wider than `maxWidth` to about 98 % of it before it is cut.
    bool fit = false;
    double letterSpacingEm = 0;
};

/// `text` on one line with the top-left of its box at (x, y): the box is ceil(maxWidth) wide and
/// ceil(max(1.5 × size, 60)) high, and a text wider than the box ends in an ellipsis.
void drawB100Text(
    B100Canvas& canvas, const QString& text, double x, double y, QColor ink, const B100TextStyle& style = {});

/// A bold one-line text measured for placing: its font (shrunk once when wider than the limit),
/// width in whole units, height and first baseline below its top.
struct B100Label {
    QString text;
    QFont font;
    QColor color;
    double width = 0;
    double height = 0;
    double baseline = 0;
};

[[nodiscard]] B100Label measureB100Label(
    const B100TextMeasurer& measurer, const QString& text, QColor color, double size, double maxWidth);

/// Draws a measured label with the top-left of its layout at (x, y).
void drawB100Label(B100Canvas& canvas, const B100Label& label, double x, double y);

/// A filled rounded rectangle whose radius is scaled by the layout's corner scale.
void drawB100Panel(B100Canvas& canvas, const B100Layout& layout, QColor color, double x, double y, double width,
    double height, double radius);

/// `image` stretched into the rectangle, its coordinates rounded to whole units (halves up), from its
/// centred square when `crop` is set. Throws InvalidArgument "Cannot round NaN value." for a NaN.
void drawB100Image(
    B100Canvas& canvas, const QImage& image, double x, double y, double width, double height, bool crop = false);

/// The part `source` of `image` stretched into the rectangle, rounded as drawB100Image rounds.
void drawB100ImagePart(
    B100Canvas& canvas, const QImage& image, QRect source, double x, double y, double width, double height);

/// The colour of a hexadecimal text with an optional leading "#": its low 32 bits as ARGB, fully
/// opaque when it has exactly six digits. Throws core::NumberFormatError for any other text.
[[nodiscard]] std::uint32_t b100HexColor(std::string_view text);

/// The fill of a pack tag 25 units high and `width` wide at (x, y): one colour as it is, several as a
/// linear gradient through the box's centre at the gradient's angle (0 degrees points up, turning
/// clockwise). None without colours.
[[nodiscard]] std::optional<QBrush> packGradientBrush(const PackGradient& gradient, double x, double y, double width);

} // namespace djmax::ui
