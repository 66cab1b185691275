#include "djmax/ui/widgets/DifficultyLook.h"

#include "djmax/ui/widgets/DifficultyColors.h"
#include "djmax/ui/widgets/SongLabels.h"
#include "ui/design/QtColor.h"

namespace djmax::ui {

DifficultyLook::DifficultyLook(QObject* parent)
    : QObject(parent)
{
}

void DifficultyLook::setPattern(const QString& pattern)
{
    if (pattern != pattern_) {
        pattern_ = pattern;
        Q_EMIT changed();
    }
}

void DifficultyLook::setDark(bool dark)
{
    if (dark != dark_) {
        dark_ = dark;
        Q_EMIT changed();
    }
}

void DifficultyLook::setFloor(const QVariant& floor)
{
    floor_ = floor;
    Q_EMIT changed();
}

QColor DifficultyLook::bright() const
{
    return design::toQColor(difficultyColorDark(pattern_.toStdString()));
}

QColor DifficultyLook::tone() const
{
    return design::toQColor(difficultyColor(pattern_.toStdString(), dark_));
}

QString DifficultyLook::floorNote() const
{
    const std::optional<std::string> floor
        = floor_.isValid() && !floor_.isNull() ? std::optional(floor_.toString().toStdString()) : std::nullopt;
    const auto note = djmax::ui::floorNote(floor);
    return note ? QString::fromStdString(*note) : QString();
}

} // namespace djmax::ui
