#include "djmax/ui/share/DjmaxCardScene.h"

#include "ui/cards/CardPaths.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace djmax::ui {

namespace {

constexpr std::array<QRgb, 7> kLordColors { 0xFFFF8794, 0xFFEFB965, 0xFFB4E778, 0xFF66DFBF, 0xFF7CC7FF, 0xFFB29AFF,
    0xFFF19EE0 };

} // namespace

QColor modeColor(std::int32_t mode)
{
    switch (mode) {
    case 4:
        return QColor::fromRgba(0xFF00B659);
    case 5:
        return QColor::fromRgba(0xFF2FA3C6);
    case 6:
        return QColor::fromRgba(0xFFF28A1C);
    default:
        return QColor::fromRgba(0xFF5B6AD6);
    }
}

QColor towardsBlack(QColor color, double share)
{
    const auto mix = [share](int channel, int target) {
        return static_cast<int>(std::lround(channel + (target - channel) * share));
    };
    return QColor(mix(color.red(), 0), mix(color.green(), 0), mix(color.blue(), 0), mix(color.alpha(), 255));
}

QColor DjmaxCardScene::panelFill() const
{
    const QColor panel = QColor::fromRgba(card.colors().panel);
    const QColor top = QColor::fromRgba(card.colors().backgroundTop);
    const double a = panel.alphaF();
    const auto over = [a](int front, int back) { return static_cast<int>(std::lround(front * a + back * (1 - a))); };
    return QColor(over(panel.red(), top.red()), over(panel.green(), top.green()), over(panel.blue(), top.blue()));
}

QColor DjmaxCardScene::rankColor(const DjmaxCardMode& mode) const
{
    if (!mode.rank) {
        return ink();
    }
    const QColor rank = QColor::fromRgba(*mode.rank);
    return dark() ? rank : towardsBlack(rank, 0.25);
}

std::optional<cards::CardTextExtra> DjmaxCardScene::lordBrush(const DjmaxCardMode& mode, double width) const
{
    if (!mode.lord) {
        return std::nullopt;
    }
    const bool light = !dark();
    return cards::CardTextExtra { std::nullopt, [width, light](double, double) {
                                     QLinearGradient gradient(0, 0, width, 0.2 * width);
                                     for (std::size_t i = 0; i < kLordColors.size(); ++i) {
                                         const QColor color = QColor::fromRgba(kLordColors[i]);
                                         gradient.setColorAt(static_cast<double>(i) / (kLordColors.size() - 1),
                                             light ? towardsBlack(color, 0.27) : color);
                                     }
                                     return gradient;
                                 } };
}

double DjmaxCardScene::text(std::string_view text, QColor color, double size, int weight,
    const cards::CardTextPlacement& at, bool boldFace, bool italic, double spacing,
    const std::optional<cards::CardTextExtra>& extra) const
{
    return card.text(text,
        card.textStyle(color, static_cast<float>(size), weight, boldFace, italic, static_cast<float>(spacing), extra),
        at);
}

void DjmaxCardScene::keyModeBadge(std::int32_t mode, double x, double y, double w, double h) const
{
    QPainterPath badge;
    badge.moveTo(x + 0.32 * h, y);
    badge.lineTo(x + w, y);
    badge.lineTo(x + w - 0.32 * h, y + h);
    badge.lineTo(x, y + h);
    badge.closeSubpath();
    card.fill(badge, modeColor(mode));
    text(std::to_string(mode) + "B", Qt::white, 0.62 * h, 700, { x + w / 2, y + 0.73 * h, 4000, 0.5 }, true, true);
}

void DjmaxCardScene::avatarPlate(std::int32_t mode, double x, double y, double s) const
{
    const QPainterPath plate = cards::chamferPath(x, y, s, s, 0.12 * s);
    card.clip(plate, [&] {
        if (!avatar.isNull()) {
            card.image(avatar, false, std::nullopt, QRectF(x, y, s, s), 1, 0.5);
            return;
        }
        card.painter().fillRect(QRectF(x, y, s, s), panelFill());
        const QString name = QString::fromStdString(input.name).trimmed();
        QString initial = QStringLiteral("D");
        if (!name.isEmpty()) {
            initial = name.left(name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1).toUpper();
        }
        card.text(initial, card.textStyle(accent(), static_cast<float>(0.46 * s), 700),
            { x + 0.5 * s, y + 0.66 * s, 4000, 0.5 });
    });
    card.stroke(plate, modeColor(mode), 4);
}

} // namespace djmax::ui
