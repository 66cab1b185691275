#include "osu/ui/search/OsuSearchTexts.h"

namespace osu::ui {

OsuSearchTexts::OsuSearchTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuSearchTexts::filters()
{
    return QStringLiteral("筛选");
}

QString OsuSearchTexts::reset()
{
    return QStringLiteral("重置");
}

QString OsuSearchTexts::done()
{
    return QStringLiteral("完成");
}

QString OsuSearchTexts::searchMaps()
{
    return QStringLiteral("搜索谱面");
}

QString OsuSearchTexts::cover()
{
    return QStringLiteral("谱面封面");
}

} // namespace osu::ui
