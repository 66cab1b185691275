#pragma once

#include "djmax/ui/share/DjmaxCardArt.h"
#include "djmax/ui/share/DjmaxCardData.h"
#include "djmax/ui/share/DjmaxCardGeometry.h"
#include "ui/cards/CardPainter.h"

#include <QColor>
#include <QImage>

#include <string_view>

namespace djmax::ui {

/// One drawing of the player card: the painter, what it draws and the colours derived from the
/// theme. The renderer's steps share it.
struct DjmaxCardScene {
    const cards::CardPainter& card;
    const DjmaxCardInput& input;
    const DjmaxCardOptions& options;
    const DjmaxCardArt& art;
    const QImage& avatar;
    const QImage& jacket;
    DjmaxCardGeometry g;
    /// The key modes in ascending order, and the main one among them.
    std::vector<const DjmaxCardMode*> modes;
    const DjmaxCardMode* main = nullptr;
    bool radarShown = false;
    bool recordShown = false;

    [[nodiscard]] bool dark() const { return card.colors().dark; }
    [[nodiscard]] QColor ink() const { return QColor::fromRgba(card.colors().ink); }
    [[nodiscard]] QColor muted() const { return QColor::fromRgba(card.colors().muted); }
    [[nodiscard]] QColor line() const { return QColor::fromRgba(card.colors().line); }
    [[nodiscard]] QColor accent() const { return QColor::fromRgba(card.colors().accent); }
    /// The theme's panel colour over its top background colour: opaque.
    [[nodiscard]] QColor panelFill() const;
    [[nodiscard]] QColor rankColor(const DjmaxCardMode& mode) const;
    /// The lord gradient across `width`, for a text with the lord flag.
    [[nodiscard]] std::optional<cards::CardTextExtra> lordBrush(const DjmaxCardMode& mode, double width) const;

    /// A text in the painter's regular face unless `boldFace`.
    double text(std::string_view text, QColor color, double size, int weight, const cards::CardTextPlacement& at,
        bool boldFace = false, bool italic = false, double spacing = 0,
        const std::optional<cards::CardTextExtra>& extra = std::nullopt) const;

    void keyModeBadge(std::int32_t mode, double x, double y, double w, double h) const;
    void avatarPlate(std::int32_t mode, double x, double y, double s) const;
    void modeGrid() const;
    void representative(double width) const;
    void radar(double x, double width) const;
};

/// The colour of a key mode: 4 green, 5 blue, 6 orange, any other indigo.
[[nodiscard]] QColor modeColor(std::int32_t mode);

/// `color` moved `share` of the way towards opaque black, every channel and alpha alike.
[[nodiscard]] QColor towardsBlack(QColor color, double share);

} // namespace djmax::ui
