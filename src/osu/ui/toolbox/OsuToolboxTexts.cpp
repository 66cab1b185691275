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

QString OsuToolboxTexts::downloadingShort()
{
    return QStringLiteral("下载中…");
}

QString OsuToolboxTexts::analyse()
{
    return QStringLiteral("分析");
}

QString OsuToolboxTexts::selectDifficulty()
{
    return QStringLiteral("选择难度");
}

QString OsuToolboxTexts::introTitle()
{
    return QStringLiteral("osu!mania 谱面分析");
}

QString OsuToolboxTexts::introInput()
{
    return QStringLiteral("输入 bid 或谱面链接（链接需带难度编号，如 …#mania/4094064）");
}

QString OsuToolboxTexts::introImport()
{
    return QStringLiteral("或导入本地 .osu 单个难度、.osz 谱面集");
}

QString OsuToolboxTexts::introResult()
{
    return QStringLiteral("得到难度估计、键型构成、Etterna MSD 与难度曲线");
}

QString OsuToolboxTexts::sample()
{
    return QStringLiteral("试试示例 · bid 4094064");
}

QString OsuToolboxTexts::credit()
{
    return QStringLiteral("分析在本机离线完成：星级由 rosu-pp-js（MIT）计算，其余数值为本应用的估算。");
}

QString OsuToolboxTexts::readingFile()
{
    return QStringLiteral("正在读取谱面文件…");
}

QString OsuToolboxTexts::analysing()
{
    return QStringLiteral("正在分析…");
}

QString OsuToolboxTexts::noChooser()
{
    return QStringLiteral("无法打开文件选择器");
}

QString OsuToolboxTexts::chosenFile()
{
    return QStringLiteral("所选文件");
}

QString OsuToolboxTexts::chooseTitle()
{
    return QStringLiteral("选择谱面文件");
}

QString OsuToolboxTexts::original()
{
    return QStringLiteral("原谱");
}

QString OsuToolboxTexts::algorithm()
{
    return QStringLiteral("难度算法");
}

QString OsuToolboxTexts::speed()
{
    return QStringLiteral("倍速");
}

QString OsuToolboxTexts::rate()
{
    return QStringLiteral("细调倍速");
}

QString OsuToolboxTexts::overallDifficulty()
{
    return QStringLiteral("判定 (OD)");
}

QString OsuToolboxTexts::conversion()
{
    return QStringLiteral("谱面转换");
}

QString OsuToolboxTexts::holdOff()
{
    return QStringLiteral("HO · 去除长条");
}

QString OsuToolboxTexts::invert()
{
    return QStringLiteral("IN · 反转");
}

QString OsuToolboxTexts::etterna()
{
    return QStringLiteral("Etterna MSD（本地估算）");
}

QString OsuToolboxTexts::rerunNote()
{
    return QStringLiteral("修改后自动重新分析当前难度");
}

QString OsuToolboxTexts::nextRunNote()
{
    return QStringLiteral("设置会用于下一次分析");
}

QString OsuToolboxTexts::bidNote(const QString& siteHost)
{
    return QStringLiteral("bid 方式从 ") + siteHost + QStringLiteral(" 下载单个难度 · 谱面集请导入 .osz");
}

QString OsuToolboxTexts::mapper(const QString& creator)
{
    return QStringLiteral("谱师 ") + creator;
}

QString OsuToolboxTexts::currentDifficulty(const QString& name)
{
    return QStringLiteral("当前难度 · ") + name;
}

QString OsuToolboxTexts::difficultyCount(const QString& source, qsizetype count)
{
    return source + QStringLiteral(" · ") + QString::number(count) + QStringLiteral(" 个 mania 难度");
}

QString OsuToolboxTexts::downloadingFrom(const QString& siteHost)
{
    return QStringLiteral("正在从 ") + siteHost + QStringLiteral(" 下载谱面…");
}

QString OsuToolboxTexts::beatmapFilter()
{
    return QStringLiteral("osu! 谱面");
}

} // namespace osu::ui
