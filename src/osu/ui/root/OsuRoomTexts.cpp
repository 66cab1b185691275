#include "osu/ui/root/OsuRoomTexts.h"

namespace osu::ui {

OsuRoomTexts::OsuRoomTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuRoomTexts::back()
{
    return QStringLiteral("返回");
}

} // namespace osu::ui
