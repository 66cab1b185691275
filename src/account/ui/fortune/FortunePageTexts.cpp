#include "FortunePageTexts.h"

namespace account::ui {

QString FortunePageTexts::songOfTheDay()
{
    return QStringLiteral("今日曲目");
}

QString FortunePageTexts::artworkUnavailable()
{
    return QStringLiteral("曲绘暂不可用");
}

QString FortunePageTexts::luck()
{
    return QStringLiteral("幸运值");
}

QString FortunePageTexts::noSongToOpen()
{
    return QStringLiteral("今日暂无可跳转曲目");
}

QString FortunePageTexts::disclaimer()
{
    return QStringLiteral("仅供娱乐 · 不代表实际状态或成绩");
}

QString FortunePageTexts::good()
{
    return QStringLiteral("宜");
}

QString FortunePageTexts::avoid()
{
    return QStringLiteral("忌");
}

QString FortunePageTexts::title()
{
    return QStringLiteral("今日运势");
}

QString FortunePageTexts::reveal()
{
    return QStringLiteral("揭晓今日运势");
}

QString FortunePageTexts::sealHeading()
{
    return QStringLiteral("给今天留一点期待");
}

QString FortunePageTexts::sealLine()
{
    return QStringLiteral("生活与打歌，都值得一个好开场。");
}

QString FortunePageTexts::close()
{
    return QStringLiteral("关闭今日运势");
}

QString FortunePageTexts::retry()
{
    return QStringLiteral("重试");
}

QString FortunePageTexts::waiting()
{
    return QStringLiteral("正在准备今日签");
}

QString FortunePageTexts::revealing()
{
    return QStringLiteral("正在揭晓…");
}

QString FortunePageTexts::fortuneName(const QString& grade, int luck)
{
    return QStringLiteral("今日运势：%1，幸运值 %2 / 100").arg(grade).arg(luck);
}

QString FortunePageTexts::fortuneDescription(
    const QString& status, const QStringList& good, const QStringList& avoid, const QString& line)
{
    return status + QStringLiteral("。宜：") + good.join(QStringLiteral("、")) + QStringLiteral("。忌：")
        + avoid.join(QStringLiteral("、")) + QStringLiteral("。") + line;
}

QString FortunePageTexts::trackToday(const QString& title)
{
    return QStringLiteral("今日曲目：") + title;
}

} // namespace account::ui
