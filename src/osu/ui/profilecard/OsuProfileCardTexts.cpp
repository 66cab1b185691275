#include "osu/ui/profilecard/OsuProfileCardTexts.h"

namespace osu::ui {

OsuProfileCardTexts::OsuProfileCardTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuProfileCardTexts::cardContent()
{
    return QStringLiteral("卡片内容");
}

QString OsuProfileCardTexts::mode()
{
    return QStringLiteral("模式");
}

QString OsuProfileCardTexts::featuredScore()
{
    return QStringLiteral("代表成绩");
}

QString OsuProfileCardTexts::background()
{
    return QStringLiteral("背景图片");
}

QString OsuProfileCardTexts::showBackground()
{
    return QStringLiteral("显示背景");
}

QString OsuProfileCardTexts::defaultArtwork()
{
    return QStringLiteral("默认曲绘");
}

QString OsuProfileCardTexts::chosenArtwork()
{
    return QStringLiteral("指定bid曲绘");
}

QString OsuProfileCardTexts::bestScoreArtwork()
{
    return QStringLiteral("选择最佳成绩曲绘");
}

QString OsuProfileCardTexts::beatmapBid()
{
    return QStringLiteral("谱面bid");
}

QString OsuProfileCardTexts::dataDate()
{
    return QStringLiteral("数据日期");
}

QString OsuProfileCardTexts::refetch()
{
    return QStringLiteral("重新获取资料");
}

QString OsuProfileCardTexts::pageTitle()
{
    return QStringLiteral("osu! 分享卡片");
}

} // namespace osu::ui
