/*
 * Paints three blocks of the player card: the grid of key modes, the panel of the representative
 * chart and the ability radar. Each method takes its position and size from the layout g, reads
 * the card's input and the decoded art, and paints through card. Within a block the order of
 * drawing matters, because later shapes cover earlier ones: panel first, then pictures, then the
 * fades over them, then outlines and text. The methods are const and hand nothing on to each
 * other.
 */
#include "core/TextFormat.h"

#include "djmax/ui/share/DjmaxCardScene.h"
#include "djmax/ui/share/ShareTexts.h"
#include "ui/cards/CardNumbers.h"
#include "ui/cards/CardPaths.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace djmax::ui {

namespace {

using cards::CardTextPlacement;

constexpr std::array<QRgb, 5> kPerfectColors { 0xFFDF749F, 0xFFCFA34A, 0xFF8BBD74, 0xFF6ABBB6, 0xFFA482DF };

// Starts at twelve o'clock and goes clockwise, since y grows downwards: with n = 4 the angles are
// -90, 0, 90 and 180 degrees. n must not be 0, which holds because the callers loop over the axes.
double axisAngle(std::size_t i, std::size_t n)
{
    return 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n) - std::numbers::pi / 2;
}

// Builds a closed polygon with one corner per axis, at distance radius(i) from c. With n = 0 the
// path stays empty.
QPainterPath radarPath(std::size_t n, const std::function<double(std::size_t)>& radius, QPointF c)
{
    QPainterPath path;
    for (std::size_t i = 0; i < n; ++i) {
        const double theta = axisAngle(i, n);
        const QPointF point(c.x() + radius(i) * std::cos(theta), c.y() + radius(i) * std::sin(theta));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

} // namespace

void DjmaxCardScene::modeGrid() const
{
    const double innerWidth = g.right() - g.margin;
    const double cellWidth = (innerWidth - g.gap * (g.columns - 1)) / g.columns;
    const double artShare = g.portrait ? 0.46 : 0.4;
    const std::size_t n = modes.size();
    const QColor fill = panelFill();
    for (std::size_t i = 0; i < n; ++i) {
        const DjmaxCardMode& mode = *modes[i];
        // In portrait an odd last mode takes the full row: with three modes, index 2 is stretched
        // to innerWidth.
        const bool wholeRow = g.portrait && i == n - 1 && n % 2 == 1;
        const double b = wholeRow ? innerWidth : cellWidth;
        const double x = g.margin + (g.gap + b) * static_cast<double>(i % g.columns);
        const double y = g.gridTop + (116 + g.gap) * static_cast<double>(i / g.columns);
        // The art takes a share of the cell but at most 236: a landscape cell 490 wide gets 196, a
        // portrait row 1000 wide gets 236 instead of 460.
        const double artWidth = std::min(artShare * b, 236.0);
        const QPainterPath cell = cards::chamferPath(x, y, b, 116, 16);
        card.fill(cell, fill);
        card.clip(cell, [&] {
            if (const auto found = art.modeBackgrounds.find(mode.mode); found != art.modeBackgrounds.end()) {
                card.image(found->second, false, std::nullopt, QRectF(x + b - artWidth, y, artWidth, 116),
                    dark() ? 0.85 : 0.7, 0.5);
                // The panel colour fades out over the left 70% of the art, so the picture has no
                // hard edge. The rectangle starts 6 units early to cover the seam.
                QLinearGradient fade(x + b - artWidth, 0, x + b - 0.3 * artWidth, 0);
                fade.setColorAt(0, fill);
                fade.setColorAt(1, cards::withAlpha(fill, 0));
                card.painter().fillRect(QRectF(x + b - artWidth - 6, y, 0.7 * artWidth + 6, 116), fade);
            }
            card.painter().fillRect(QRectF(x, y, 7, 116), modeColor(mode.mode));
        });
        // Compares addresses, so main must point at the same object as the entry in modes, not at
        // an equal copy.
        const bool isMain = &mode == main;
        card.stroke(cell, isMain ? modeColor(mode.mode) : line(), isMain ? 3 : 2);
        keyModeBadge(mode.mode, x + 26, y + 22, 62, 30);
        if (!mode.klass.empty() && !QString::fromStdString(mode.klass).trimmed().isEmpty()) {
            text(mode.klass, rankColor(mode), 17, 700, { x + 102, y + 44, b - 206, 0, 1, true, 0.78 });
        }
        // The number may run over the left quarter of the art: b = 490 and artWidth = 196 give 49
        // + 258 = 307.
        const double powerWidth = 0.25 * artWidth + (b - artWidth - 36);
        if (mode.power) {
            text(cards::groupedNumber(2, *mode.power), ink(), 44, 700, { x + 24, y + 98, powerWidth, 0, 1, true, 0 },
                true, true, 0, lordBrush(mode, powerWidth));
        } else {
            text(ShareTexts::noDjClass().toStdString(), muted(), 20, 400, { x + 26, y + 94, powerWidth });
        }
        if (const auto badge = art.classBadges.find(mode.klass); badge != art.classBadges.end()) {
            card.image(badge->second, true, std::nullopt, QRectF(x + b - 92, y + 23, 70, 70));
        }
    }
}

// Draws the panel for input.record, which must be set. Text sizes scale with k, while o, the left
// edge of the text column, is a fixed x chosen by orientation.
void DjmaxCardScene::representative(double width) const
{
    const DjmaxCardRecord& record = *input.record;
    const double k = g.k;
    const double top = g.bottomTop;
    const double left = g.margin;
    const double o = g.portrait ? 298 : 242;
    const double rightEdge = left + width - 24;
    const QColor fill = panelFill();
    const QPainterPath panel = cards::chamferPath(left, top, width, g.bottomHeight, 20);
    card.fill(panel, fill);
    card.clip(panel, [&] {
        const QRectF square(left, top, g.bottomHeight, g.bottomHeight);
        if (!jacket.isNull()) {
            card.image(jacket, false, std::nullopt, square, 1, 0.5);
        } else {
            card.painter().fillRect(square, line());
        }
        // Clear up to the middle of the square and opaque at its right edge, so the jacket blends
        // into the panel.
        QLinearGradient fade(left, 0, left + g.bottomHeight, 0);
        fade.setColorAt(0, cards::withAlpha(fill, 0));
        fade.setColorAt(0.5, cards::withAlpha(fill, 0));
        fade.setColorAt(1, fill);
        card.painter().fillRect(square, fade);
    });
    card.stroke(panel, line(), 2);

    keyModeBadge(input.main, o, top + 20 * k, 44 * k, 22 * k);
    text("REPRESENTATIVE", muted(), 15 * k, 700, { o + 56 * k, top + 37 * k }, false, false, 2);
    const double textWidth = rightEdge - o - 86 * k;
    text(record.name, ink(), 30 * k, 700, { o, top + 80 * k, textWidth });
    text(record.pack, muted(), 18 * k, 400, { o, top + 108 * k, textWidth });

    const QColor gold = QColor::fromRgba(dark() ? 0xFFFFD34D : 0xFFA87400);
    // The power is measured before the score is drawn, because both share one baseline and the
    // score gets the width that the power leaves. Without power the reserved width stays 0.
    std::string powerText;
    double powerWidth = 0;
    if (record.djpower) {
        powerText = cards::groupedNumber(2, *record.djpower) + " DJP";
        powerWidth
            = card.textWidth(QString::fromStdString(powerText), card.textStyle(gold, static_cast<float>(22 * k), 700));
    }
    if (record.score) {
        std::optional<cards::CardTextExtra> perfect;
        if (record.perfect) {
            perfect = cards::CardTextExtra { std::nullopt, [k](double, double) {
                                                QLinearGradient gradient(0, 0, 260 * k, 0);
                                                // Five colours give stops at 0, 0.25, 0.5, 0.75 and
                                                // 1.
                                                for (std::size_t i = 0; i < kPerfectColors.size(); ++i) {
                                                    gradient.setColorAt(
                                                        static_cast<double>(i) / (kPerfectColors.size() - 1),
                                                        QColor::fromRgba(kPerfectColors[i]));
                                                }
                                                return gradient;
                                            } };
        }
        text(core::format("%.2f%%", { *record.score }), ink(), 56 * k, 700,
            { o - 2, top + 170 * k, rightEdge - o - powerWidth - 16, 0, 1, true, 0 }, true, true, 0, perfect);
    }
    if (record.djpower) {
        text(powerText, gold, 22 * k, 700, { rightEdge, top + 170 * k, 4000, 1 });
    }

    const double levelTop = top + 186 * k;
    card.fill(cards::roundedRectPath(o, levelTop, 40 * k, 24 * k, 4), QColor::fromRgba(record.badge));
    text(record.pattern, QColor::fromRgba(0xFF10233F), 15 * k, 700, { o + 20 * k, levelTop + 18.24 * k, 4000, 0.5 });
    text(std::to_string(record.level), ink(), 20 * k, 700, { o + 50 * k, levelTop + 19.2 * k });
    // Stars are skipped unless all eight are there, since the index below reaches 4 + 3 = 7.
    if (art.stars.size() == 8) {
        const std::size_t base = record.pattern == "SC" ? 4 : 0;
        for (int i = 0; i < 15; ++i) {
            // Each group of five positions uses the next star, and tier 0 fills the rest: level 12
            // gives five of tier 1, five of tier 2, two of tier 3 and three of tier 0.
            const std::size_t tier = i < record.level ? static_cast<std::size_t>(i / 5 + 1) : 0;
            card.image(art.stars[base + tier], true, std::nullopt,
                QRectF(o + 80 * k + 15.5 * k * i, levelTop + 2 * k, 14 * k, 17 * k));
        }
    }
    // A perfect result takes precedence over the max combo badge.
    const QImage* badge = record.perfect ? &art.perfectBadge : record.maxCombo ? &art.maxComboBadge : nullptr;
    if (badge != nullptr) {
        card.image(*badge, true, std::nullopt, QRectF(left + width - 16 - 76 * k, top + 12 * k, 76 * k, 76 * k));
    }
}

void DjmaxCardScene::radar(double x, double width) const
{
    const double top = g.bottomTop;
    const double b = g.bottomHeight;
    const QPainterPath panel = cards::chamferPath(x, top, width, b, 20);
    card.fill(panel, panelFill());
    card.stroke(panel, line(), 2);
    text(ShareTexts::abilityReference().toStdString(), ink(), 18, 700, { x + 24, top + 36 });
    text(ShareTexts::unofficialEstimate().toStdString(), muted(), 14, 400, { x + width - 24, top + 36, 4000, 1 });

    const QPointF c(x + width / 2, top + 48 + (b - 62) / 2);
    // The tighter of the two directions decides: width 500 and b 330 give min(172, 112) = 112.
    const double labelBase = std::min(width / 2 - 78, (b - 62) / 2 - 22);
    // A score of 150 is drawn at 0.14 + 0.86 * 1.5 = 1.43 rings, so dividing by 1.43 makes the
    // largest value end at labelBase, short of the label centres. Change both formulas together.
    const double ring = labelBase / 1.43;
    const std::size_t n = input.radar.size();
    const QPainterPath outer = radarPath(
        n, [ring](std::size_t) { return ring; }, c);
    card.fill(outer, cards::withAlpha(line(), 0.35));
    card.stroke(outer, line(), 2);
    card.stroke(radarPath(
                    n, [ring](std::size_t) { return 0.5 * ring; }, c),
        cards::withAlpha(line(), 0.7), 1.5);
    for (std::size_t i = 0; i < n; ++i) {
        const double theta = axisAngle(i, n);
        QPainterPath spoke(c);
        spoke.lineTo(c.x() + ring * std::cos(theta), c.y() + ring * std::sin(theta));
        card.stroke(spoke, cards::withAlpha(line(), 0.8), 1.5);
    }
    // Score 100 lies on the outer ring and score 0 at 0.14 of it, so the shape does not collapse
    // into the centre. The clamp stops at 150.
    const QPainterPath value = radarPath(
        n, [&](std::size_t i) { return ring * (0.14 + 0.86 * std::clamp(input.radar[i].score / 100, 0.0, 1.5)); }, c);
    card.fill(value, cards::withAlpha(accent(), 0.3));
    card.stroke(value, accent(), 3);
    for (std::size_t i = 0; i < n; ++i) {
        const DjmaxCardAxis& axis = input.radar[i];
        const double theta = axisAngle(i, n);
        // Labels lie on an ellipse, 40 further out sideways but only 14 vertically, since text is
        // wider than it is tall. The added 6 lowers the baseline.
        text(axis.label, QColor::fromRgba(dark() ? axis.dark : axis.light), 14, 700,
            { c.x() + (labelBase + 40) * std::cos(theta), c.y() + (labelBase + 14) * std::sin(theta) + 6, 90, 0.5 });
    }
}

} // namespace djmax::ui
