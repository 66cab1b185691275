/*
 * Paints the whole profile card into one QImage. renderOsuCard takes the geometry for the layout,
 * then draws inside the callback of renderCardImage, where each helper above it paints one region
 * through a shared CardPainter. Regions take their positions from OsuCardGeometry and their
 * colours mostly from the painter's theme. Later paint covers earlier paint, so the background
 * layers must come first and the text and tiles after them. Nothing is kept from one call to the
 * next.
 */
#include "osu/ui/profilecard/OsuCardRenderer.h"

#include "osu/ui/presentation/ScoreColors.h"
#include "osu/ui/profilecard/OsuCardArt.h"
#include "osu/ui/profilecard/OsuCardLayout.h"
#include "osu/ui/profilecard/OsuCardRecords.h"
#include "osu/ui/profilecard/OsuCardScorePanel.h"

#include "ui/cards/CardImage.h"
#include "ui/cards/CardNumbers.h"
#include "ui/cards/CardPainter.h"
#include "ui/cards/CardPaths.h"

#include "core/text/CaseMapping.h"
#include "core/text/Whitespace.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace osu::ui {

namespace {

using cards::CardPainter;
using cards::CardTextPlacement;
using cards::roundedRectPath;
using cards::withAlpha;

// x and y place the centre as fractions of the box, while side is a length in the painter's units,
// so the pattern spreads with the box but the triangles keep their size.
struct Triangle {
    double x;
    double y;
    double side;
};

constexpr std::array<Triangle, 10> kTriangles { {
    { 0.08, 0.62, 84 },
    { 0.22, 0.18, 46 },
    { 0.37, 0.74, 120 },
    { 0.55, 0.30, 64 },
    { 0.68, 0.82, 92 },
    { 0.79, 0.12, 140 },
    { 0.92, 0.58, 58 },
    { 0.47, 0.05, 36 },
    { 0.14, 0.95, 70 },
    { 0.86, 0.94, 40 },
} };

// QColor built straight from a QRgb would drop the alpha, and fromRgba keeps it, which translucent
// theme colours need.
QColor rgba(QRgb value)
{
    return QColor::fromRgba(value);
}

QString rendererText(const std::string& text)
{
    return QString::fromStdString(text);
}

/// The ten triangles over (x, y, width, height) in `color`, every third at full strength.
void triangles(const CardPainter& p, QColor color, const QRectF& box)
{
    // Several centres lie close to an edge: the one at 0.95 of the height with side 70 reaches
    // past the bottom of a low box, so everything is cut to the box.
    QPainterPath clip;
    clip.addRect(box);
    p.clip(clip, [&] {
        for (std::size_t k = 0; k < kTriangles.size(); ++k) {
            const Triangle& t = kTriangles[k];
            const double cx = box.x() + t.x * box.width();
            const double cy = box.y() + t.y * box.height();
            QPainterPath shape;
            // The apex is 0.58 of the side above the centre and the base 0.29 below, which makes
            // the shape nearly equilateral around its centroid. Side 120 gives 69.6 up, 34.8 down
            // and a base 120 wide.
            shape.moveTo(cx, cy - 0.58 * t.side);
            shape.lineTo(cx + 0.5 * t.side, cy + 0.29 * t.side);
            shape.lineTo(cx - 0.5 * t.side, cy + 0.29 * t.side);
            shape.closeSubpath();
            static constexpr std::array<double, 3> kStrength { 0.5, 0.75, 1.0 };
            // Strengths repeat by index: 0, 3, 6 and 9 get 0.5, then 1, 4 and 7 get 0.75, and 2, 5
            // and 8 get 1.
            p.fill(shape, withAlpha(color, kStrength[k % 3]));
        }
    });
}

/// `over` drawn on the opaque `under`.
QColor composited(QRgb over, QRgb under)
{
    // Each channel is mixed by the alpha of the upper colour: alpha 128 gives about 0.502, so 255
    // over 0 becomes 128. The three-argument QColor makes the result opaque.
    const double a = qAlpha(over) / 255.0;
    const auto mix = [a](int top, int bottom) { return static_cast<int>(std::lround(top * a + bottom * (1 - a))); };
    return QColor(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)), mix(qBlue(over), qBlue(under)));
}

// The ring is a filled square reaching 6 beyond the avatar on each side, and the avatar then
// covers its middle. Adding the same 6 to the corner radius keeps both curves concentric: side 100
// has radius 22 inside and 28 outside.
void avatarBox(
    const CardPainter& p, const OsuCardInput& input, QColor ring, const QImage& avatar, double x, double y, double side)
{
    const cards::CardColors& c = p.colors();
    p.fill(roundedRectPath(x - 6, y - 6, side + 12, side + 12, 0.22 * side + 6), ring);
    p.clip(roundedRectPath(x, y, side, side, 0.22 * side), [&] {
        // Without a picture, the first letter of the name stands in on a plain square. The return
        // leaves only the lambda, so the clip still ends normally.
        if (!avatar.isNull()) {
            p.image(avatar, false, std::nullopt, QRectF(x, y, side, side));
            return;
        }
        // Radius 0 is enough here because the surrounding clip already rounds the corners.
        p.fill(roundedRectPath(x, y, side, side, 0), rgba(c.line));
        p.text(rendererText(avatarLetter(input.name)),
            p.textStyle(rgba(c.accent), static_cast<float>(0.46 * side), 700),
            { x + side / 2, y + 0.66 * side, 4000, 0.5 });
    });
}

/// The country chip, the ruleset icon and label from (x, baseline) at size `c`.
void playerChips(const CardPainter& p, const OsuCardInput& input, const OsuCardArt& art, double x, double baseline,
    double c, double maxWidth)
{
    const cards::CardColors& colors = p.colors();
    const QColor accent = rgba(colors.accent);
    const QColor muted = rgba(colors.muted);
    // The left edge of the next item. It moves on only when a chip or icon is really drawn, so a
    // missing country or icon leaves no gap.
    double next = x;
    if (input.country && !core::text::isBlank(*input.country)) {
        const QString code = rendererText(core::text::toUpperCase(*input.country));
        const cards::CardTextStyle style = p.textStyle(accent, static_cast<float>(c), 700);
        // The padding is 0.55 of the text size on both sides, hence 1.1 in total. The text must be
        // measured in the style it is drawn with, or the pill would not fit it.
        const double width = 1.1 * c + p.textWidth(code, style);
        p.fill(roundedRectPath(x, baseline - 1.12 * c, width, 1.5 * c, 0.42 * c), withAlpha(accent, 0.16));
        p.text(code, style, { x + 0.55 * c, baseline });
        next = x + width + 14;
    }
    // A mode outside 0 to 3 falls to the nearest end, so 7 uses the icon and label of 3.
    const int mode = std::clamp(input.mode, 0, 3);
    if (const auto icon = art.modeIcons.find(mode); icon != art.modeIcons.end()) {
        p.image(icon->second, true, muted, QRectF(next, baseline - 1.02 * c, 1.3 * c, 1.3 * c));
        next += 1.3 * c + 10;
    }
    // maxWidth counts from x, so the space already used comes off: with x 100, next 190 and
    // maxWidth 400 the label gets 310.
    p.text(std::string_view(cardModeLabel(mode)), p.textStyle(muted, static_cast<float>(c), 500),
        { next, baseline, maxWidth - (next - x) });
}

// The ink comes from the caller because the header sits either on the theme background or on a
// picture, and only renderOsuCard knows which.
void header(const CardPainter& p, const OsuCardGeometry& g, const OsuCardArt& art, QColor ink)
{
    const double m = g.margin;
    if (!art.appIcon.isNull()) {
        p.clip(roundedRectPath(m, 48, 40, 40, 9),
            [&] { p.image(art.appIcon, false, std::nullopt, QRectF(m, 48, 40, 40)); });
    }
    p.text(std::string_view("tarn Wick"), p.textStyle(ink, 28, 700), { m + 52, 79 });
    const QString caption = QStringLiteral("PLAYER CARD");
    const cards::CardTextStyle captionStyle = p.textStyle(withAlpha(ink, 0.86), 17, 700, false, false, 2);
    p.text(caption, captionStyle, { g.width - m, 78, 4000, 1 });
    // The caption ends at the right margin, so the logo is placed from its measured width. An
    // offset of 56 less the logo's own 42 leaves a gap of 14 before the text.
    p.image(
        art.logo, true, rgba(0xFFD86CA6), QRectF(g.width - m - p.textWidth(caption, captionStyle) - 56, 46, 42, 42));
}

// Layers go from back to front: blurred picture, colour veil, sharp picture in the top band, dark
// shade. Drawing the veil after the band would tint the sharp picture as well.
void background(const CardPainter& p, const OsuCardGeometry& g, const OsuCardPictures& pictures)
{
    const cards::CardColors& c = p.colors();
    const QRectF card(0, 0, g.width, g.height);
    // With no blurred copy, the veil lies directly on the theme background that renderOsuCard has
    // already painted.
    if (!pictures.backgroundBlur.isNull()) {
        p.image(pictures.backgroundBlur, false, std::nullopt, card, c.dark ? 0.55 : 0.45);
    }
    QLinearGradient veil(0, 0, 0, g.height);
    veil.setColorAt(0, withAlpha(rgba(c.backgroundTop), 0.62));
    veil.setColorAt(1, withAlpha(rgba(c.backgroundBottom), 0.86));
    p.painter().fillRect(card, veil);
    p.backgroundImage(pictures.background, g.width, g.bandHeight, 0.55, 0.5);
    // The gradient ends exactly where the filled rectangle does, at 42% of the band, so it fades
    // out without an edge. A band of 500 is shaded down to 210, behind the white header text.
    QLinearGradient shade(0, 0, 0, 0.42 * g.bandHeight);
    shade.setColorAt(0, withAlpha(Qt::black, 0.5));
    shade.setColorAt(1, Qt::transparent);
    p.painter().fillRect(QRectF(0, 0, g.width, 0.42 * g.bandHeight), shade);
}

void playerBlock(const CardPainter& p, const OsuCardGeometry& g, const OsuCardInput& input, const OsuCardArt& art,
    const QImage& avatar)
{
    const cards::CardColors& c = p.colors();
    // Only the landscape layout gives the player a panel of its own; in portrait the block stands
    // on whatever is behind it.
    if (!g.portrait) {
        const QPainterPath panel = roundedRectPath(g.margin, g.boxTop, 560, g.boxHeight, 26);
        p.fill(panel, rgba(c.panel));
        p.stroke(panel, rgba(c.line), 2);
    }
    // The ring has to hide what lies under it, so the panel colour is first flattened onto the top
    // background colour instead of being used with its own alpha.
    avatarBox(p, input, composited(c.panel, c.backgroundTop), avatar, g.avatarX, g.avatarTop, g.avatarSide);
    p.text(rendererText(cardName(input.name)), p.textStyle(rgba(c.ink), static_cast<float>(g.nameSize), 700),
        { g.nameX, g.nameBaseline, g.nameMaxWidth, 0, 1, true, g.nameMinScale });
    playerChips(p, input, art, g.nameX, g.chipsBaseline, g.chipsSize, g.chipsMaxWidth);
}

void performanceBox(const CardPainter& p, const OsuCardGeometry& g, const OsuCardInput& input, const OsuCardArt& art)
{
    const cards::CardColors& c = p.colors();
    const QColor accent = rgba(c.accent);
    const QRectF box(g.boxX, g.boxTop, g.boxWidth, g.boxHeight);
    const QPainterPath shape = roundedRectPath(box.x(), box.y(), box.width(), box.height(), g.boxRadius);
    p.fill(shape, rgba(c.panel));
    // The clip keeps the triangles and the large icon inside the rounded corners. The border is
    // stroked after it, so they cannot cover the line and the clip cannot cut it in half.
    p.clip(shape, [&] {
        triangles(p, withAlpha(accent, c.dark ? 0.10 : 0.08),
            QRectF(box.x() + box.width() / 2, box.y(), box.width() / 2, box.height()));
        if (const auto icon = art.modeIcons.find(std::clamp(input.mode, 0, 3)); icon != art.modeIcons.end()) {
            // The icon takes 78% of the box height and is centred vertically: a box 200 high gives
            // a side of 156 with 22 above and below.
            const double side = 0.78 * box.height();
            const double x = g.width - g.margin - side - (g.portrait ? 30 : 24);
            p.image(icon->second, true, withAlpha(accent, 0.16),
                QRectF(x, box.y() + (box.height() - side) / 2, side, side));
        }
    });
    p.stroke(shape, rgba(c.line), 2);

    const double e = g.boxInset;
    p.text(std::string_view("PERFORMANCE"),
        p.textStyle(rgba(c.muted), static_cast<float>(g.labelSize), 700, false, false, 3),
        { box.x() + e, box.y() + e + g.labelOffset });
    // Text is placed by its baseline, so 0.36 of the size is added to the middle to make the
    // digits look centred. Height 204 and size 100 put the baseline 136 below the top.
    const double baseline = box.y() + (box.height() - 4) / 2 + 0.36 * g.numberSize;
    const PerformanceText performance = performanceText(input.pp);
    if (performance.unit) {
        const QString number = rendererText(performance.text);
        // The number is fitted to what remains after both insets, half the box height for the icon
        // and 90 for the unit. Width 800, inset 30 and height 200 leave 550.
        const cards::CardTextStyle fitted = p.fitStyle(number,
            p.textStyle(accent, static_cast<float>(g.numberSize), 700), box.width() - 2 * e - box.height() / 2 - 90, 0);
        // The drawn width positions the unit, and the unit's size follows fitted.size, so both
        // shrink together. The number starts 3 left of the inset, which makes the gap before "pp"
        // 13.
        const double width = p.text(number, fitted, { box.x() + e - 3, baseline });
        p.text(QStringLiteral("pp"), p.textStyle(withAlpha(accent, 0.8), static_cast<float>(0.42 * fitted.size), 700),
            { box.x() + e + width + 10, baseline });
    } else {
        p.text(rendererText(performance.text), p.textStyle(rgba(c.muted), 32, 500), { box.x() + e, baseline });
    }
    if (const std::optional<std::string> line = percentileLine(input.rank, input.rankPercent)) {
        p.text(rendererText(*line), p.textStyle(rgba(c.muted), static_cast<float>(g.percentileSize), 500),
            { box.x() + e, box.y() + box.height() - e });
    }
}

void statsGrid(const CardPainter& p, const OsuCardGeometry& g, const OsuCardInput& input)
{
    const cards::CardColors& c = p.colors();
    const std::array<StatTileText, 4> tiles = statTiles(input);
    const TierBrush tier = rankTierColors(input.rank, input.rankPercent, c.ink);
    const double inset = g.tileInset;
    for (int i = 0; i < 4; ++i) {
        // The remainder gives the column and the integer quotient the row: tile 3 is at column 1,
        // row 1 with two columns, but at column 3, row 0 with four.
        const double x = g.margin + (i % g.columns) * (g.tileWidth + g.gap);
        const double y = g.statsTop + static_cast<double>(i / g.columns) * (g.tileHeight + g.gap);
        const QPainterPath tile = roundedRectPath(x, y, g.tileWidth, g.tileHeight, g.tileRadius);
        p.fill(tile, rgba(c.panel));
        p.stroke(tile, rgba(c.line), 2);
        p.text(rendererText(tiles[static_cast<std::size_t>(i)].label),
            p.textStyle(rgba(c.muted), g.bigTiles ? 23 : 19, 500),
            { x + inset, y + inset + (g.bigTiles ? 22 : 18), g.tileWidth - 2 * inset });
        const float valueSize = g.bigTiles ? 58 : (g.portrait ? 40 : 38);
        cards::CardTextStyle value = p.textStyle(rgba(c.ink), valueSize, 700);
        QLinearGradient stripe(0, y, 0, y + g.tileHeight);
        stripe.setColorAt(0, rgba(tier.top));
        stripe.setColorAt(1, rgba(tier.bottom));
        // Only the first tile carries the tier colours. The clip trims the 7 wide stripe to the
        // rounded corners, and in the light theme the value keeps its plain ink.
        if (i == 0) {
            p.clip(tile, [&] { p.painter().fillRect(QRectF(x, y, 7, g.tileHeight), stripe); });
            if (c.dark) {
                // The tier is captured by value because the painter calls this later, when it
                // draws the text; the gradient runs from 0 to the height it is given, not in card
                // coordinates.
                value.gradient = [tier](double, double height) {
                    QLinearGradient glyphs(0, 0, 0, height);
                    glyphs.setColorAt(0, rgba(tier.top));
                    glyphs.setColorAt(1, rgba(tier.bottom));
                    return glyphs;
                };
            }
        }
        p.text(rendererText(tiles[static_cast<std::size_t>(i)].value), value,
            { x + inset, y + g.tileHeight - inset - (g.bigTiles ? 6 : 0), g.tileWidth - 2 * inset, 0, 1, true, 0 });
    }
}

} // namespace

QImage renderOsuCard(const OsuCardInput& input, const OsuCardOptions& options, cards::CardTheme theme,
    cards::CardLayout layout, QSize size, const OsuCardArt& art, const OsuCardPictures& pictures,
    const cards::CardTextMeasurer& measurer, const std::string& zoneId)
{
    // Decided once, since the geometry and the drawing below must agree on it: space is reserved
    // for the panel, and input.score is dereferenced, only when this is true.
    const bool scorePanel = showsScorePanel(input, options);
    const OsuCardGeometry g = osuCardGeometry(layout, scorePanel);
    return cards::renderCardImage(layout, size, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        const CardPainter p(painter, measurer, theme);
        const cards::CardColors& c = p.colors();
        p.themeBackground(g.width, g.height);
        // A cover that is switched on but has no picture counts as no cover, so the triangles and
        // the theme's ink are used.
        const bool cover = options.cover && !pictures.background.isNull();
        QColor headerInk = rgba(c.ink);
        if (cover) {
            background(p, g, pictures);
            headerInk = Qt::white;
        } else {
            triangles(p, withAlpha(rgba(c.accent), c.dark ? 0.14 : 0.12), QRectF(0, 0, g.width, g.bandHeight));
        }
        header(p, g, art, headerInk);
        playerBlock(p, g, input, art, pictures.avatar);
        performanceBox(p, g, input, art);
        statsGrid(p, g, input);
        if (scorePanel) {
            drawScorePanel(p, QRectF(g.margin, g.panelTop, g.width - 2 * g.margin, g.panelHeight), g.panelRadius,
                g.portrait, *input.score, art, pictures.artwork, pictures.artworkBlur);
        }
        p.footer(&art.appIcon, footerText(input, options, zoneId), g.margin, g.width - g.margin, g.footer);
    });
}

} // namespace osu::ui
