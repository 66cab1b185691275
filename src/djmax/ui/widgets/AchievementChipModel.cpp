/*
 * Exposes the look of one achievement chip to the UI. Only the kind and the dark flag are stored;
 * label, colours, image and source rectangle are looked up from them on each read, so nothing
 * derived can go stale.
 */
#include "djmax/ui/widgets/AchievementChipModel.h"

#include "djmax/ui/widgets/AchievementLook.h"
#include "djmax/ui/widgets/AssetPaths.h"
#include "ui/design/QtColor.h"

namespace djmax::ui {

namespace {

[[nodiscard]] const AchievementLook& lookOf(const QString& kind)
{
    return AchievementLook::of(kind.toStdString());
}

} // namespace

AchievementChipModel::AchievementChipModel(QObject* parent)
    : QObject(parent)
{
}

// Signals only on a real change, so setting the same kind again causes no re-reads.
void AchievementChipModel::setKind(const QString& kind)
{
    if (kind != kind_) {
        kind_ = kind;
        Q_EMIT changed();
    }
}

void AchievementChipModel::setDark(bool dark)
{
    if (dark != dark_) {
        dark_ = dark;
        Q_EMIT changed();
    }
}

QString AchievementChipModel::label() const
{
    const std::string_view label = lookOf(kind_).label;
    // Passes the length explicitly, since a string_view need not end in a null.
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

QColor AchievementChipModel::bright() const
{
    return design::toQColor(lookOf(kind_).bright);
}

// The one value here that depends on the dark flag.
QColor AchievementChipModel::tone() const
{
    return design::toQColor(lookOf(kind_).tone(dark_));
}

QUrl AchievementChipModel::image() const
{
    return AssetPaths::drawableUrl(lookOf(kind_).image);
}

QRectF AchievementChipModel::source() const
{
    const AchievementLook& look = lookOf(kind_);
    return QRectF(look.sourceX, look.sourceY, look.sourceWidth, look.sourceHeight);
}

} // namespace djmax::ui
