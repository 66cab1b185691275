/*
 * Draws the player card from a scenery into an image. renderDjmaxCard() decides which blocks
 * appear, has the geometry computed for them, fills a DjmaxCardScene and then paints from back to
 * front: background, art, header, identity, hero, mode grid, bottom block and footer. The helpers
 * share that scene and dereference its main mode, so the main mode has to be set before the first
 * of them runs.
 */
#include "djmax/ui/share/DjmaxCardRenderer.h"

#include "djmax/ui/share/ShareTexts.h"

#include "core/Failure.h"
#include "djmax/ui/share/DjmaxCardScene.h"
#include "ui/cards/CardImage.h"
#include "ui/cards/CardNumbers.h"
#include "ui/cards/CardPaths.h"

#include <QPainter>

#include <algorithm>

namespace djmax::ui {

namespace {

using cards::CardTextPlacement;

void artRegion(const DjmaxCardScene& s, bool keyArt)
{
    const double w = s.g.width;
    const double h = s.g.artHeight;
    if (keyArt) {
        s.card.backgroundImage(s.art.keyArt, w, h, 0.5, 0.3);
        // Darkens the top 40 percent of the art, fading to clear, so the white header text stays
        // readable on a bright picture.
        QLinearGradient shade(0, 0, 0, 0.4 * h);
        shade.setColorAt(0, QColor(0, 0, 0, 140));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        s.card.painter().fillRect(QRectF(0, 0, w, 0.4 * h), shade);
        return;
    }
    const double e = 0.36 * h;
    const double stripe = 0.9 * h;
    const QColor color = cards::withAlpha(modeColor(s.main->mode), s.dark() ? 0.10 : 0.08);
    for (int j = 0; j < 7; ++j) {
        const double x = 0.38 * w + 96.0 * j;
        QPainterPath path;
        path.moveTo(x + e, 0);
        path.lineTo(x + 46, 0);
        path.lineTo(x + 46 - e, stripe);
        path.lineTo(x, stripe);
        path.closeSubpath();
        s.card.fill(path, color);
    }
}

void header(const DjmaxCardScene& s, QColor headerInk)
{
    const double m = s.g.margin;
    s.card.clip(cards::roundedRectPath(m, 48, 40, 40, 9),
        [&] { s.card.image(s.art.appIcon, false, std::nullopt, QRectF(m, 48, 40, 40), 1, 0.5); });
    // The text starts 52 units after the margin: 40 for the icon and 12 of space.
    s.text("tarn Wick", headerInk, 28, 700, { m + 52, 79 });
    s.text("DJMAX RESPECT V  ·  PLAYER CARD", cards::withAlpha(headerInk, 0.86), 17, 700, { s.g.right(), 78, 4000, 1 },
        false, false, 2);
}

void identity(const DjmaxCardScene& s)
{
    // A name of nothing but spaces counts as blank too and is replaced by the default player name.
    const bool blank = QString::fromStdString(s.input.name).trimmed().isEmpty();
    const std::string name = blank ? ShareTexts::defaultPlayer().toStdString() : s.input.name;
    const std::string mainLine = std::to_string(s.main->mode) + ShareTexts::mainModeSuffix().toStdString();
    const double r = s.g.right();
    if (s.g.portrait) {
        const double a = s.g.identityTop;
        // Portrait draws no panel here. The avatar spans 60 to 236, and the text column starts 28
        // units later at 264.
        s.avatarPlate(s.main->mode, 60, a, 176);
        s.text(name, s.ink(), 62, 700, { 264, a + 96, r - 264 });
        s.text((s.input.demo ? ShareTexts::demoDataPrefix().toStdString() : std::string()) + "V-ARCHIVE · " + mainLine,
            s.muted(), 22, 500, { 264, a + 142, r - 264 });
        return;
    }
    const double t = s.g.heroTop;
    // In landscape the identity panel sits beside the hero panel, with the same top and height. It
    // ends at 56 + 480 = 536, and the hero starts 20 units later at 556.
    const QPainterPath panel = cards::chamferPath(56, t, 480, 188, 24);
    s.card.fill(panel, s.panelFill());
    s.card.stroke(panel, s.line(), 2);
    s.avatarPlate(s.main->mode, 82, t + 26, 136);
    // Counts UTF-16 units, so a name of 12 units is short and one of 13 is not.
    const bool shortName = QString::fromStdString(s.input.name).size() < 13;
    s.text(name, s.ink(), 42, 700, { 240, t + 86, 272, 0, 1, shortName, 0 });
    s.text("V-ARCHIVE", s.muted(), 19, 500, { 240, t + 124, 272 });
    // Demo data takes the place of the main mode line here, while portrait puts its demo text in
    // front of that line.
    s.text(s.input.demo ? ShareTexts::demoData().toStdString() : mainLine, s.muted(), 19, 500, { 240, t + 154, 272 });
}

void hero(const DjmaxCardScene& s)
{
    const bool p = s.g.portrait;
    const double x = p ? 60 : 556;
    const double pad = p ? 32 : 24;
    const double d = p ? 36 : 28;
    const double a = p ? 32 : 20;
    const double e = p ? 206 : 156;
    const double b = p ? 184 : 136;
    const double t = s.g.heroTop;
    const double r = s.g.right();
    // The text width left after both paddings, the class badge and 24 units of space: portrait
    // takes off 64 + 206 + 24 = 294, landscape 48 + 156 + 24 = 228. The badge's room stays
    // reserved even when no badge is drawn.
    const double available = (r - x) - 2 * pad - e - 24;
    const DjmaxCardMode& main = *s.main;
    const QPainterPath panel = cards::chamferPath(x, t, r - x, s.g.heroHeight, 28);
    s.card.fill(panel, QColor::fromRgba(s.card.colors().panel));
    s.card.stroke(panel, s.line(), 2);
    s.keyModeBadge(main.mode, x + pad, t + a, 2.1 * d, d);
    s.text("DJ POWER", s.muted(), p ? 22 : 19, 700, { x + pad + 2.1 * d + 16, t + a + 0.5 * d + 8 }, false, false, 3);
    // Tests for presence, so a power of 0 is still drawn as a number and only a missing one gets
    // the notice.
    if (main.power) {
        s.text(cards::groupedNumber(2, *main.power), s.rankColor(main), p ? 128 : 96, 700,
            { x + pad - 4, t + b, available, 0, 1, true, 0 }, true, true, 0, s.lordBrush(main, available));
    } else {
        s.text(ShareTexts::powerUnavailable().toStdString(), s.muted(), 30, 500, { x + pad, t + b, available });
    }
    if (!QString::fromStdString(main.klass).trimmed().isEmpty()) {
        s.text(main.klass, s.rankColor(main), p ? 26 : 22, 700,
            { x + pad, t + s.g.heroHeight - (p ? 30 : 18), available }, false, false, 1,
            s.lordBrush(main, 0.7 * available));
    }
    // The badge is looked up by the exact class text. A class without an entry leaves the space
    // empty and is no error.
    if (const auto badge = s.art.classBadges.find(main.klass); badge != s.art.classBadges.end()) {
        s.card.image(badge->second, true, std::nullopt, QRectF(r - pad - e, t + (s.g.heroHeight - e) / 2, e, e));
    }
}

void bottom(const DjmaxCardScene& s)
{
    const double inner = s.g.right() - s.g.margin;
    const double radarWidth = s.g.portrait ? 336 : 400;
    if (s.recordShown) {
        // With both parts shown, the record gives up the radar's width and one gap: 336 + 24 = 360
        // units in portrait, 400 + 20 = 420 in landscape. A part shown alone takes the full inner
        // width.
        s.representative(s.radarShown ? inner - s.g.gap - radarWidth : inner);
    }
    if (s.radarShown) {
        s.radar(s.recordShown ? s.g.right() - radarWidth : s.g.margin, s.recordShown ? radarWidth : inner);
    }
}

std::string footerText(const DjmaxCardInput& input, const DjmaxCardOptions& options)
{
    // Demo cards return early, so the date option has no effect on them.
    if (input.demo) {
        return ShareTexts::demoFooter().toStdString();
    }
    std::string text = ShareTexts::publicRecords().toStdString();
    if (options.date) {
        text += ShareTexts::dataDatePrefix().toStdString() + cards::cardDateText(input.queriedAt);
    }
    return text;
}

} // namespace

QImage renderDjmaxCard(const cards::CardTextMeasurer& measurer, QSize size, const DjmaxCardScenery& scenery)
{
    // Checked before any drawing, because the main mode falls back to the first entry and front()
    // on an empty list is undefined.
    if (scenery.input.modes.empty()) {
        throw core::InvalidArgument("Failed requirement.");
    }
    return cards::renderCardImage(scenery.layout, size, [&](QPainter& painter) {
        const cards::CardPainter card(painter, measurer, scenery.theme);
        const DjmaxCardInput& input = scenery.input;
        const DjmaxCardOptions& options = scenery.options;
        // A radar needs three axes to enclose an area, the same limit as the editor's
        // radarEnabled(). The option and the data must both allow a part.
        const bool radarShown = options.radar && input.radar.size() >= 3;
        const bool recordShown = options.record && input.record.has_value();
        // The geometry gets the combined result, not the bare options, so a card with neither part
        // leaves no hole above the footer.
        DjmaxCardScene s { card, input, options, scenery.art, scenery.avatar, scenery.jacket,
            djmaxCardGeometry(scenery.layout, static_cast<std::int32_t>(input.modes.size()), radarShown || recordShown),
            {}, nullptr, radarShown, recordShown };
        for (const DjmaxCardMode& mode : input.modes) {
            // The scene points into input.modes, so the list must stay unchanged while the card is
            // drawn. Sorting the pointers leaves the caller's order alone.
            s.modes.push_back(&mode);
        }
        std::stable_sort(
            s.modes.begin(), s.modes.end(), [](const auto* a, const auto* b) { return a->mode < b->mode; });
        const auto main
            = std::find_if(s.modes.begin(), s.modes.end(), [&](const auto* m) { return m->mode == input.main; });
        // If the requested main mode is missing, the lowest one stands in: modes 8, 4 and 6 with
        // main 5 give 4.
        s.main = main != s.modes.end() ? *main : s.modes.front();

        card.themeBackground(s.g.width, s.g.height);
        const bool keyArt = options.art && !scenery.art.keyArt.isNull();
        artRegion(s, keyArt);
        header(s, keyArt ? QColor(Qt::white) : s.ink());
        identity(s);
        hero(s);
        // The same limit as in djmaxCardGeometry(), which reserves no grid rows for fewer than two
        // modes.
        if (s.modes.size() >= 2) {
            s.modeGrid();
        }
        if (s.g.bottomShown) {
            bottom(s);
        }
        card.footer(&scenery.art.appIcon, footerText(input, options), s.g.margin, s.g.right(), s.g.footerY);
    });
}

} // namespace djmax::ui
