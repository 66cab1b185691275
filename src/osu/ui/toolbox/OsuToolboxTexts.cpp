#include "osu/ui/toolbox/OsuToolboxTexts.h"

namespace osu::ui {

OsuToolboxTexts::OsuToolboxTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuToolboxTexts::fineRate()
{
    return QStringLiteral("细调倍速");
}

QString OsuToolboxTexts::fineRateHint()
{
    return QStringLiteral("0.01x — 2.00x · 松手后重新分析");
}

QString OsuToolboxTexts::restoreDefaults()
{
    return QStringLiteral("恢复默认");
}

QString OsuToolboxTexts::collapseDifficulties()
{
    return QStringLiteral("收起难度列表");
}

QString OsuToolboxTexts::expandDifficulties()
{
    return QStringLiteral("展开难度列表");
}

QString OsuToolboxTexts::inputLabel()
{
    return QStringLiteral("bid 或谱面链接");
}

QString OsuToolboxTexts::inputPlaceholder()
{
    return QStringLiteral("例如 4094064");
}

QString OsuToolboxTexts::clearInput()
{
    return QStringLiteral("清除输入");
}

QString OsuToolboxTexts::importFiles()
{
    return QStringLiteral("导入 .osu / .osz");
}

QString OsuToolboxTexts::retry()
{
    return QStringLiteral("重试");
}

QString OsuToolboxTexts::closeNotice()
{
    return QStringLiteral("关闭提示");
}

QString OsuToolboxTexts::options()
{
    return QStringLiteral("分析设置");
}

QString OsuToolboxTexts::expanded()
{
    return QStringLiteral("已展开");
}

QString OsuToolboxTexts::collapsed()
{
    return QStringLiteral("已收起");
}

} // namespace osu::ui
