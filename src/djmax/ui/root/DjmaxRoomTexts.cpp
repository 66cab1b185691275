/*
 * Builds the room's labels in static functions without state, so C++ can call them without an
 * instance. QML reads those declared as constant properties; the last three have no property and
 * serve C++ only.
 */
#include "djmax/ui/root/DjmaxRoomTexts.h"

namespace djmax::ui {

QString DjmaxRoomTexts::deals()
{
    return QStringLiteral("DLC 优惠");
}

QString DjmaxRoomTexts::clearPass()
{
    return QStringLiteral("CLEAR PASS");
}

QString DjmaxRoomTexts::comingSoon()
{
    return QStringLiteral("内容准备中");
}

QString DjmaxRoomTexts::eventsUnavailable()
{
    return QStringLiteral("活动服务暂不可用");
}

QString DjmaxRoomTexts::makeB100()
{
    return QStringLiteral("生成B100成绩图");
}

QString DjmaxRoomTexts::makeProfileCard()
{
    return QStringLiteral("生成个人成绩卡片");
}

QString DjmaxRoomTexts::aliasSearch()
{
    return QStringLiteral("别名搜索");
}

QString DjmaxRoomTexts::events()
{
    return QStringLiteral("活动");
}

QString DjmaxRoomTexts::keys4()
{
    return QStringLiteral("4B");
}

QString DjmaxRoomTexts::keys5()
{
    return QStringLiteral("5B");
}

QString DjmaxRoomTexts::keys6()
{
    return QStringLiteral("6B");
}

QString DjmaxRoomTexts::keys8()
{
    return QStringLiteral("8B");
}

QString DjmaxRoomTexts::songNotInLibrary()
{
    return QStringLiteral("这首歌暂不在当前曲库中");
}

QString DjmaxRoomTexts::settingNotSaved()
{
    return QStringLiteral("设置未能保存");
}

// The separating space belongs to the suffix: "2.0" gives "2.0 更新内容", and an empty `release`
// leaves the heading starting with a space.
QString DjmaxRoomTexts::releaseNotesTitle(const QString& release)
{
    return release + QStringLiteral(" 更新内容");
}

} // namespace djmax::ui
