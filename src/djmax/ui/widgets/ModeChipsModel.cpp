#include "djmax/ui/widgets/ModeChipsModel.h"

#include "djmax/domain/KeyModes.h"
#include "djmax/ui/widgets/AssetPaths.h"
#include "djmax/ui/widgets/ModeImages.h"

#include <QVariantMap>

namespace djmax::ui {

ModeChipsModel::ModeChipsModel(QObject* parent)
    : QObject(parent)
{
}

QVariantList ModeChipsModel::chips() const
{
    QVariantList chips;
    for (const std::int32_t mode : BUTTONS) {
        chips.append(QVariantMap {
            { QStringLiteral("mode"), mode },
            { QStringLiteral("caption"), QString::number(mode) + QLatin1Char('B') },
            { QStringLiteral("image"), AssetPaths::drawableUrl(ModeImages::chip(mode)) },
        });
    }
    return chips;
}

} // namespace djmax::ui
