/*
 * Paints the panel of one score and builds its texts. drawScorePanel clips the artwork to the
 * rounded shape, strokes the border, then hands over to the portrait or landscape layout. Both
 * layouts take their strings from scorePanelTexts and share the badge, grade and mod helpers.
 * Drawing calls return the width they used, and neighbours are placed from it, so the order of
 * calls within a layout is part of the layout. Offsets count from the corner of the box.
 */
#include "osu/ui/profilecard/OsuCardScorePanel.h"

#include "osu/ui/presentation/ScoreColors.h"
#include "osu/ui/presentation/ScoreTexts.h"
#include "osu/ui/profilecard/OsuCardArt.h"
#include "osu/ui/profilecard/OsuCardLayout.h"
#include "osu/ui/profilecard/OsuCardRecords.h"

#include "ui/cards/CardNumbers.h"
#include "ui/cards/CardPainter.h"
#include "ui/cards/CardPaths.h"

#include <QPainter>

#include <algorithm>

namespace osu::ui {

namespace {

using cards::CardPainter;
using cards::CardTextPlacement;
using cards::roundedRectPath;
using cards::withAlpha;

// The panel colours hold their alpha in the top byte, and fromRgba is what preserves it.
QColor argb(std::uint32_t value)
{
    return QColor::fromRgba(value);
}

QString scorePanelText(const std::string& text)
{
    return QString::fromStdString(text);
}

/// "#n" in a dark pill at (x, top); answers its width.
double indexBadge(const CardPainter& p, QColor color, const QString& text, double x, double top, double d)
{
    const cards::CardTextStyle style = p.textStyle(withAlpha(color, 0.85), static_cast<float>(d), 700);
    // Everything scales with the text size d, with 0.55 of it as padding on both sides. For d 20
    // the pill is 22 wider than its text and 34 high, with the baseline 24.4 below the top.
    const double width = 1.1 * d + p.textWidth(text, style);
    p.fill(roundedRectPath(x, top, width, 1.7 * d, 0.45 * d), withAlpha(Qt::black, 0.4));
    p.text(text, style, { x + 0.55 * d, top + 1.22 * d });
    return width;
}

/// The star rating in its colour, from x or ending at x; answers its width.
double starBadge(
    const CardPainter& p, const OsuCardScore& score, QColor outline, bool rightAligned, double x, double top, double d)
{
    const QString text = scorePanelText(starBadgeText(score.stars));
    const cards::CardTextStyle style = p.textStyle(argb(starRatingTextColor(score.stars)), static_cast<float>(d), 700);
    const double width = 1.4 * d + p.textWidth(text, style);
    // The width has to be known first, because a right-aligned badge starts its own width to the
    // left of x.
    const double left = rightAligned ? x - width : x;
    const QPainterPath badge = roundedRectPath(left, top, width, 1.9 * d, 0.6 * d);
    p.fill(badge, argb(starRatingColor(score.stars)));
    p.stroke(badge, withAlpha(outline, 0.2), 2);
    p.text(text, style, { left + 0.7 * d, top + 1.32 * d });
    return width;
}

// The cell is centred on centreY, unlike the badges, which hang from their top. Centre 236 and
// height 70 span 201 to 271, with the baseline at 253.5; the letters may use the width less 4 on
// both sides.
void gradeCell(const CardPainter& p, const OsuCardScore& score, double x, double centreY, double width, double height)
{
    const QColor color = argb(gradeColor(score.grade));
    const QPainterPath cell = roundedRectPath(x, centreY - height / 2, width, height, 0.28 * height);
    p.fill(cell, withAlpha(color, 0.2));
    p.stroke(cell, withAlpha(color, 0.5), 2);
    const cards::CardTextStyle style = p.textStyle(color, static_cast<float>(0.62 * height), 900);
    p.text(scorePanelText(gradeLabel(score.grade)), style,
        CardTextPlacement { x + width / 2, centreY + 0.25 * height, width - 8, 0.5, 1, true, 0 });
}

void modsRow(const CardPainter& p, const OsuCardScore& score, const OsuCardArt& art, QColor color, double x, double top,
    double s, double maxWidth)
{
    const cards::CardTextStyle style = p.textStyle(argb(kPanelModInk), static_cast<float>(s), 600);
    const double chipHeight = 2 * s;
    // The plan decides which chips fit and where. It measures through the callback in the same
    // style used for drawing below; a different style there would let text run out of its chip.
    const ModRowPlan plan = modRowPlan(
        score.mods, x, s, maxWidth, [&](const std::string& mod) { return art.modIcons.contains(mod); },
        [&](const std::string& mod) { return p.textWidth(scorePanelText(mod), style); });
    for (const ModChipPlace& chip : plan.chips) {
        p.fill(roundedRectPath(chip.x, top, chip.width, chipHeight, 0.55 * s), argb(modColor(chip.acronym)));
        double textX = chip.x + 0.4 * s;
        if (chip.icon) {
            // The lookup is not checked, so it relies on chip.icon being set only for mods that
            // the contains callback accepted.
            p.image(art.modIcons.find(chip.acronym)->second, true, argb(kPanelModInk),
                QRectF(chip.x + 0.4 * s, top + 0.16 * chipHeight, 0.9 * chipHeight, 0.68 * chipHeight));
            // Moves the text past the icon and a gap of 4. With s 18 the chip is 36 high and the
            // icon 32.4 wide, so the text starts 43.6 from the chip's left edge.
            textX += 0.9 * chipHeight + 4;
        }
        p.text(scorePanelText(chip.acronym), style, { textX, top + 0.68 * chipHeight });
    }
    // Mods that found no place are summed up as a count, such as "+2".
    if (plan.more > 0) {
        p.text(QStringLiteral("+%1").arg(plan.more), p.textStyle(withAlpha(color, 0.75), static_cast<float>(s), 700),
            { plan.moreX, top + 0.7 * chipHeight });
    }
}

void drawArtwork(const CardPainter& p, const QRectF& box, bool portrait, const QImage& artwork, const QImage& blurred)
{
    // The base colour shows when there is no artwork and through transparent parts of it; the
    // gradients below are drawn either way.
    p.fill(roundedRectPath(box.x(), box.y(), box.width(), box.height(), 0), argb(kPanelArtworkBase));
    if (!artwork.isNull()) {
        p.image(artwork, false, std::nullopt, box);
        if (!blurred.isNull()) {
            p.maskedImage(blurred, box, { { 0, Qt::transparent }, { 0.5, Qt::transparent }, { 1, Qt::black } }, 0.5);
        }
    }
    // The shade is weakest at 45% of the height, where the artwork should show, and almost opaque
    // at the bottom, so that light text stays readable on a bright picture.
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, withAlpha(Qt::black, 0.4));
    shade.setColorAt(0.45, withAlpha(Qt::black, 0.14));
    shade.setColorAt(0.7, withAlpha(argb(kPanelShade), 0.8));
    shade.setColorAt(1, withAlpha(argb(kPanelShade), 0.96));
    p.painter().fillRect(box, shade);
    // Landscape places text at both the left and the right, so the sides are darkened as well and
    // the middle is left clear.
    if (!portrait) {
        QLinearGradient across(box.topLeft(), box.topRight());
        across.setColorAt(0, withAlpha(argb(kPanelShade), 0.55));
        across.setColorAt(0.5, Qt::transparent);
        across.setColorAt(1, withAlpha(argb(kPanelShade), 0.7));
        p.painter().fillRect(box, across);
    }
}

void portraitTexts(const CardPainter& p, const QRectF& box, const OsuCardScore& score, const OsuCardArt& art)
{
    const QColor white = Qt::white;
    const ScorePanelTexts t = scorePanelTexts(score);
    const double x = box.x();
    const double y = box.y();
    const double pw = box.width();
    const double right = x + pw - 28;
    indexBadge(p, white, scorePanelText(t.index), x + 28, y + 28, 20);
    // Drawn before the title because its width limits the title: a panel 1000 wide with a badge of
    // 120 leaves 1000 - 56 - 120 - 20 = 804.
    const double stars = starBadge(p, score, white, true, right, y + 28, 22);
    const cards::CardTextStyle titleStyle = p.textStyle(white, 36, 700);
    const double titleWidth = pw - 56 - stars - 20;
    // Measured with the same style, line limit and width as the drawing below; otherwise the
    // subtitle would be placed for a different wrapping.
    const cards::CardTextLayout title = p.measure(scorePanelText(t.title), titleStyle, 2, titleWidth);
    p.text(scorePanelText(t.title), titleStyle, { x + 28, y + 108, titleWidth, 0, 2 });
    p.text(scorePanelText(t.subtitle), p.textStyle(withAlpha(white, 0.82), 22, 400),
        { x + 28, y + 108 + (title.lastBaseline - title.firstBaseline) + 38, pw - 56 });
    gradeCell(p, score, right - 104, y + 236, 104, 70);
    const cards::CardTextStyle number = p.textStyle(argb(kPanelPerformance), 58, 900);
    // The number may shrink to fit 42% of the panel, so the unit is placed from the width actually
    // drawn, 8 after it.
    const double performance
        = p.text(scorePanelText(t.performance), number, { x + 26, y + 262, 0.42 * pw, 0, 1, true, 0 });
    p.text(QStringLiteral("pp"), p.textStyle(withAlpha(argb(kPanelPerformance), 0.8), 24, 700),
        { x + 34 + performance, y + 262 });
    p.text(scorePanelText(t.accuracy), p.textStyle(argb(kPanelAccuracy), 36, 700), { right - 128, y + 238, 4000, 1 });
    p.text(scorePanelText(t.combo), p.textStyle(argb(kPanelCombo), 21, 400), { right - 128, y + 268, 4000, 1 });
    // The ruleset label comes before the mods because they share the bottom of the panel: width
    // 1000 and a label of 80 leave the mods 840.
    const double label = p.text(std::string_view(cardModeLabel(score.mode)),
        p.textStyle(withAlpha(white, 0.65), 19, 400), { right, y + 306, 4000, 1 });
    modsRow(p, score, art, white, x + 28, y + 272, 18, pw - 56 - label - 24);
}

void landscapeTexts(const CardPainter& p, const QRectF& box, const OsuCardScore& score, const OsuCardArt& art)
{
    const QColor white = Qt::white;
    const ScorePanelTexts t = scorePanelTexts(score);
    const double x = box.x();
    const double y = box.y();
    // This layout is built from the right edge inwards. The grade cell is 96 wide from here, which
    // leaves a margin of 22.
    const double q = x + box.width() - 118;
    gradeCell(p, score, q, y + 75, 96, 64);
    const double accuracy
        = p.text(scorePanelText(t.accuracy), p.textStyle(argb(kPanelAccuracy), 32, 700), { q - 26, y + 71, 4000, 1 });
    const double combo
        = p.text(scorePanelText(t.combo), p.textStyle(argb(kPanelCombo), 19, 400), { q - 26, y + 105, 4000, 1 });
    // The performance block ends left of the wider of the two lines, so neither can run into it.
    // Accuracy 110 and combo 130 put it at q - 192.
    const double right = q - 26 - std::max(accuracy, combo) - 36;
    const double unit = p.text(QStringLiteral("pp"), p.textStyle(withAlpha(argb(kPanelPerformance), 0.8), 21, 700),
        { right, y + 93, 4000, 1 });
    // The unit is already drawn, so the number ends 6 to its left and grows leftwards, up to 240
    // wide.
    const double number = p.text(scorePanelText(t.performance), p.textStyle(argb(kPanelPerformance), 50, 900),
        { right - unit - 6, y + 93, 240, 1, 1, true, 0 });
    const double badge = indexBadge(p, white, scorePanelText(t.index), x + 22, y + 22, 17);
    // What is left for the texts on the left, from x + 22 to 36 before the number. With x 0, right
    // 600, unit 30 and number 150 that is 600 - 186 - 36 - 22 = 356.
    const double room = right - (unit + number + 6) - 36 - (x + 22);
    // The title starts 12 after the index badge, so the badge and that gap come off the room; the
    // subtitle does the same with the star badge.
    p.text(scorePanelText(t.title), p.textStyle(white, 29, 700), { x + 34 + badge, y + 46, room - badge - 12 });
    const double stars = starBadge(p, score, white, false, x + 22, y + 66, 16);
    p.text(scorePanelText(t.subtitle), p.textStyle(withAlpha(white, 0.82), 19, 400),
        { x + 34 + stars, y + 87, room - stars - 12 });
    modsRow(p, score, art, white, x + 22, y + 96, 16, room);
}

} // namespace

ScorePanelTexts scorePanelTexts(const OsuCardScore& score)
{
    const std::string none = "—";
    std::string index = "#";
    // The stored index counts from 0, so 0 is shown as "#1". The cast comes before the addition,
    // which is therefore done in 64 bits.
    index += std::to_string(static_cast<std::int64_t>(score.index) + 1);
    // The suffixes are added even to a missing value, giving "—%" and "— combo". Performance has
    // no suffix because the layouts draw "pp" as a separate, smaller text.
    return { std::move(index), mapTitle(score.title), score.creator + " · " + score.version,
        (score.accuracy ? cards::groupedNumber(2, *score.accuracy) : none) + "%",
        (score.combo ? cards::groupedInteger(*score.combo) : none) + " combo",
        score.pp ? cards::groupedNumber(2, *score.pp) : none, gradeLabel(score.grade) };
}

void drawScorePanel(const CardPainter& painter, const QRectF& box, double radius, bool portrait,
    const OsuCardScore& score, const OsuCardArt& art, const QImage& artwork, const QImage& blurredArtwork)
{
    const QPainterPath shape = roundedRectPath(box.x(), box.y(), box.width(), box.height(), radius);
    // Only the artwork needs the clip. The border follows outside it, so the picture cannot cover
    // the line and its outer half is not cut away.
    painter.clip(shape, [&] { drawArtwork(painter, box, portrait, artwork, blurredArtwork); });
    painter.stroke(shape, withAlpha(Qt::white, 0.12), 2);
    if (portrait) {
        portraitTexts(painter, box, score, art);
    } else {
        landscapeTexts(painter, box, score, art);
    }
}

} // namespace osu::ui
