#pragma once

#include "ui/cards/CardTextLayout.h"
#include "ui/cards/CardTextStyle.h"
#include "ui/cards/CardTheme.h"

#include <QBrush>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QPainter;

namespace cards {

class CardTextMeasurer;

/// Where and how a text is drawn by CardPainter::text. `y` is the first baseline; `anchor` puts the
/// left edge (0), the centre (0.5) or the right edge (1) at `x`; `maxWidth` 4000 means unlimited.
struct CardTextPlacement {
    double x = 0;
    double y = 0;
    double maxWidth = 4000;
    double anchor = 0;
    int maxLines = 1;
    bool fit = false;
    double minScale = 0;
};

/// The drawing primitives of one card render, in card units, over a painter that renderCardImage
/// has scaled. Keeps no state besides what it was built with.
class CardPainter {
public:
    CardPainter(QPainter& painter, const CardTextMeasurer& measurer, CardTheme theme);

    [[nodiscard]] QPainter& painter() const { return painter_; }
    [[nodiscard]] const CardColors& colors() const { return colors_; }

    [[nodiscard]] CardTextStyle textStyle(QColor color, float size, int weight = 400, bool boldFace = false,
        bool italic = false, float letterSpacing = 0, const std::optional<CardTextExtra>& extra = std::nullopt) const;
    [[nodiscard]] CardTextLayout measure(
        const QString& text, const CardTextStyle& style, int maxLines, double maxWidth) const;
    /// `style`, its size scaled down so the text fits `maxWidth` on one line, but not below
    /// `minScale` of its size.
    [[nodiscard]] CardTextStyle fitStyle(
        const QString& text, const CardTextStyle& style, double maxWidth, double minScale) const;
    /// Draws the text; answers its laid-out width, 0 for an empty text.
    double text(const QString& text, const CardTextStyle& style, const CardTextPlacement& placement) const;
    double text(std::string_view text, const CardTextStyle& style, const CardTextPlacement& placement) const;
    [[nodiscard]] double textWidth(const QString& text, const CardTextStyle& style) const;

    /// Draws `image` into (x, y, width, height): whole when `fit`, else cropped to fill at `focusY`;
    /// with `tint`, only the picture's alpha in that colour.
    void image(const QImage& image, bool fit, std::optional<QColor> tint, const QRectF& box, double alpha = 1,
        double focusY = 0.5) const;
    /// The picture over the whole card top, cropped to fill (0, 0, width, height) and fading out from
    /// `fadeStart` of the height to nothing at its bottom.
    void backgroundImage(const QImage& image, double width, double height, double fadeStart, double focusY) const;
    /// `image` cropped to fill `box` at `focusY`, kept only where the vertical `mask` (alpha stops
    /// from the box's top to its foot) is opaque.
    void maskedImage(const QImage& image, const QRectF& box, const QGradientStops& mask, double focusY) const;
    void fill(const QPainterPath& path, const QBrush& brush) const;
    void stroke(const QPainterPath& path, QColor color, double lineWidth) const;
    /// Runs `block` with the clip narrowed to `path`.
    void clip(const QPainterPath& path, const std::function<void()>& block) const;
    /// The theme's gradient and its two glows.
    void themeBackground(double width, double height) const;
    /// The footer line, the logo, "Power by tarn Wick" and `rightText` at the right edge; answers the
    /// right text's width.
    double footer(const QImage* logo, std::string_view rightText, double left, double right, double y) const;

private:
    QPainter& painter_;
    const CardTextMeasurer& measurer_;
    const CardColors& colors_;
};

/// `color` with its alpha multiplied by `alpha`.
[[nodiscard]] QColor withAlpha(QColor color, double alpha);

} // namespace cards
