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

QString OsuRoomTexts::analysis()
{
    return QStringLiteral("谱面分析");
}

QString OsuRoomTexts::account()
{
    return QStringLiteral("账号中心");
}

QString OsuRoomTexts::appearance()
{
    return QStringLiteral("外观");
}

QString OsuRoomTexts::history()
{
    return QStringLiteral("分析记录");
}

QString OsuRoomTexts::api()
{
    return QStringLiteral("osu! 账号与授权");
}

QString OsuRoomTexts::scoreDetail()
{
    return QStringLiteral("成绩详情");
}

QString OsuRoomTexts::search()
{
    return QStringLiteral("官方谱面搜索");
}

QString OsuRoomTexts::mapDetail()
{
    return QStringLiteral("谱面详情");
}

QString OsuRoomTexts::preview()
{
    return QStringLiteral("谱面预览");
}

QString OsuRoomTexts::profileCard()
{
    return QStringLiteral("生成个人成绩卡片");
}

QString OsuRoomTexts::about()
{
    return QStringLiteral("关于");
}

QString OsuRoomTexts::homeTab()
{
    return QStringLiteral("首页");
}

QString OsuRoomTexts::scoresTab()
{
    return QStringLiteral("成绩");
}

QString OsuRoomTexts::toolboxTab()
{
    return QStringLiteral("工具箱");
}

QString OsuRoomTexts::mineTab()
{
    return QStringLiteral("我的");
}

QString OsuRoomTexts::inDevelopment()
{
    return QStringLiteral("开发中");
}

QString OsuRoomTexts::inPreparation(const QString& title)
{
    return title + QStringLiteral(" 内容准备中");
}

} // namespace osu::ui
