#include "djmax/ui/library/AchievementEmblem.h"

#include "djmax/ui/widgets/AssetPaths.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace djmax::ui {

AchievementEmblem::AchievementEmblem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    load();
}

void AchievementEmblem::setPerfect(bool perfect)
{
    if (perfect_ != perfect) {
        perfect_ = perfect;
        load();
        Q_EMIT changed();
    }
}

void AchievementEmblem::setRim(bool rim)
{
    if (rim_ != rim) {
        rim_ = rim;
        update();
        Q_EMIT changed();
    }
}

void AchievementEmblem::load()
{
    picture_ = QImage(AssetPaths::drawable(perfect_ ? "detail_achievement_pp" : "detail_achievement_mc"));
    update();
}

void AchievementEmblem::paint(QPainter* painter)
{
    if (picture_.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    const QSizeF fitted = QSizeF(picture_.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(
        (width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (rim_) {
        QImage tinted = picture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter tint(&tinted);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(tinted.rect(), QColor(0x1B, 0x12, 0x40));
        }
        for (int k = 0; k < 12; ++k) {
            const double angle = k * std::numbers::pi / 6.0;
            painter->drawImage(target.translated(1.5 * std::cos(angle), 1.5 * std::sin(angle)), tinted);
        }
    }
    painter->drawImage(target, picture_);
}

} // namespace djmax::ui
