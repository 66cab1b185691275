#include "osu/ui/mine/OsuMineTexts.h"

namespace osu::ui {

OsuMineTexts::OsuMineTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuMineTexts::qqAvatar()
{
    return QStringLiteral("QQ头像");
}

} // namespace osu::ui
