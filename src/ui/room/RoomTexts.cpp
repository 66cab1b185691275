#include "ui/room/RoomTexts.h"

namespace ui::room {

QString RoomTexts::workFailed()
{
    return QStringLiteral("操作未完成，请重试");
}

} // namespace ui::room
