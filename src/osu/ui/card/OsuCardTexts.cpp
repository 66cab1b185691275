#include "osu/ui/card/OsuCardTexts.h"

namespace osu::ui {

OsuCardTexts::OsuCardTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuCardTexts::patternTitle()
{
    return QStringLiteral("Pattern · 键型");
}

QString OsuCardTexts::noPattern()
{
    return QStringLiteral("未识别到明显键型");
}

QString OsuCardTexts::graphTitle()
{
    return QStringLiteral("Graph · 难度曲线");
}

QString OsuCardTexts::untitled()
{
    return QStringLiteral("未命名谱面");
}

QString OsuCardTexts::noEtterna()
{
    return QStringLiteral("未计算 Etterna MSD");
}

QString OsuCardTexts::junkNote()
{
    return QStringLiteral("MSD 估算判定为无效谱面");
}

QString OsuCardTexts::junkNotice()
{
    return QStringLiteral("MSD 估算判定为无效谱面 · MSD 不可用");
}

QString OsuCardTexts::mixedChosen()
{
    return QStringLiteral("（Mixed 自动选择）");
}

QString OsuCardTexts::levelDescription(int level)
{
    return QStringLiteral("难度档位 %1/5").arg(level);
}

QString OsuCardTexts::graphPeak(const QString& peak)
{
    return QStringLiteral("峰值 ") + peak;
}

QString OsuCardTexts::graphDescription(const QString& peak)
{
    return QStringLiteral("难度曲线 · 峰值 ") + peak;
}

QString OsuCardTexts::unsupportedKeys(int keys)
{
    return QStringLiteral("MSD 估算暂不支持 %1K 谱面").arg(keys);
}

QString OsuCardTexts::etternaFailed(const QString& error)
{
    return QStringLiteral("MSD 计算失败：") + error;
}

QString OsuCardTexts::etternaVersion(const QString& version)
{
    return QStringLiteral("本地估算 · ") + version;
}

QString OsuCardTexts::etternaFallback(const QString& reason)
{
    return QStringLiteral("已改用可用版本 · ") + reason;
}

QString OsuCardTexts::algorithm(const QString& name)
{
    return QStringLiteral("算法 ") + name;
}

QString OsuCardTexts::elapsed(const QString& seconds)
{
    return QStringLiteral(" · 用时 ") + seconds + QStringLiteral(" s");
}

} // namespace osu::ui
