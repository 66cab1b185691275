#include "djmax/ui/library/PackBadgePainter.h"

#include "djmax/data/ResourceData.h"
#include "djmax/ui/library/PackPaint.h"
#include "djmax/ui/widgets/DomainValues.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace djmax::ui {

namespace {

constexpr qreal kPadX = 12;
constexpr qreal kPadY = 7;
constexpr qreal kFontPixels = 11;

QColor qColor(motion::Color c)
{
    return QColor::fromRgba(c.argb);
}

QBrush brushOf(const GradientPaint& paint, QRectF box)
{
    if (paint.solid()) {
        return QBrush(qColor(paint.colors.front()));
    }
    const GradientLine line = gradientLine(paint.angle, box.width(), box.height());
    QLinearGradient gradient(box.left() + line.x1, box.top() + line.y1, box.left() + line.x2, box.top() + line.y2);
    const std::size_t count = paint.colors.size();
    for (std::size_t i = 0; i < count; ++i) {
        const qreal at = paint.stops.empty() ? static_cast<qreal>(i) / static_cast<qreal>(count - 1) : paint.stops[i];
        gradient.setColorAt(at, qColor(paint.colors[i]));
    }
    gradient.setSpread(QGradient::PadSpread);
    return QBrush(gradient);
}

QFont badgeFont()
{
    QFont font;
    font.setPixelSize(static_cast<int>(kFontPixels));
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

PackBadgePainter::PackBadgePainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &PackBadgePainter::changed, this, &PackBadgePainter::refresh);
    refresh();
}

void PackBadgePainter::setCode(const QString& code)
{
    if (code_ != code) {
        code_ = code;
        Q_EMIT changed();
    }
}

void PackBadgePainter::setName(const QString& name)
{
    if (name_ != name) {
        name_ = name;
        Q_EMIT changed();
    }
}

void PackBadgePainter::setResources(const QVariant& resources)
{
    resources_ = resources;
    Q_EMIT changed();
}

void PackBadgePainter::setPanelColor(const QColor& color)
{
    if (panelColor_ != color) {
        panelColor_ = color;
        Q_EMIT changed();
    }
}

void PackBadgePainter::setTextColor(const QColor& color)
{
    if (textColor_ != color) {
        textColor_ = color;
        Q_EMIT changed();
    }
}

bool PackBadgePainter::styled() const
{
    return badgePaint(resourceDataOf(resources_).packs.find(code_.toStdString())).has_value();
}

void PackBadgePainter::refresh()
{
    const QString label = name_.isEmpty() ? code_ : name_;
    const QFontMetricsF metrics(badgeFont());
    setImplicitWidth(metrics.horizontalAdvance(label) + 2 * kPadX + 1);
    setImplicitHeight(metrics.height() + 2 * kPadY);
    update();
}

void PackBadgePainter::paint(QPainter* painter)
{
    const QRectF box(0, 0, width(), height());
    if (box.isEmpty()) {
        return;
    }
    const auto look = badgePaint(resourceDataOf(resources_).packs.find(code_.toStdString()));
    QPainterPath plate;
    if (look) {
        const auto corners = packOutline(box.width(), box.height());
        plate.moveTo(corners[0].first, corners[0].second);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            plate.lineTo(corners[i].first, corners[i].second);
        }
        plate.closeSubpath();
    } else {
        plate.addRoundedRect(box, 3, 3);
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(plate, look ? brushOf(look->plate, box) : QBrush(panelColor_));
    if (look && look->border) {
        painter->strokePath(plate, QPen(brushOf(*look->border, box), 2));
    }

    const QFont font = badgeFont();
    painter->setFont(font);
    const QRectF textBox = box.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    const QString label
        = QFontMetricsF(font).elidedText(name_.isEmpty() ? code_ : name_, Qt::ElideRight, textBox.width());
    if (look && look->textShadow) {
        // A soft dark halo stands in for the blurred shadow.
        painter->setPen(QColor(0, 0, 0, 70));
        for (const QPointF offset : { QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1), QPointF(1, 1) }) {
            painter->drawText(textBox.translated(offset), Qt::AlignCenter, label);
        }
    }
    if (look && look->text) {
        painter->setPen(QPen(brushOf(*look->text, textBox), 1));
    } else {
        painter->setPen(look ? qColor(look->textColor) : textColor_);
    }
    painter->drawText(textBox, Qt::AlignCenter, label);
}

} // namespace djmax::ui
