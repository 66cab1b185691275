#include "ui/platform/PlatformTexts.h"

namespace ui {

QString PlatformTexts::currentVersion()
{
    return QStringLiteral("当前版本");
}

QString PlatformTexts::understood()
{
    return QStringLiteral("知道了");
}

QString PlatformTexts::joinFeedbackGroup()
{
    return QStringLiteral("加入反馈Q群");
}

QString PlatformTexts::releaseHistory()
{
    return QStringLiteral("更新日志");
}

QString PlatformTexts::close()
{
    return QStringLiteral("关闭");
}

} // namespace ui

namespace ui::chooser_texts {

QString chooseImage()
{
    return QStringLiteral("选择图片");
}

QString everyFile()
{
    return QStringLiteral("所有文件");
}

QString open()
{
    return QStringLiteral("打开");
}

QString save()
{
    return QStringLiteral("保存");
}

QString cancel()
{
    return QStringLiteral("取消");
}

QString up()
{
    return QStringLiteral("上一级");
}

QString fileName()
{
    return QStringLiteral("文件名");
}

QString loading()
{
    return QStringLiteral("正在读取文件夹…");
}

QString empty()
{
    return QStringLiteral("这个文件夹里没有可选的文件");
}

QString unreadable()
{
    return QStringLiteral("无法读取这个文件夹");
}

QString chosen(int count, int limit)
{
    QString text = QStringLiteral("已选 ") + QString::number(count) + QStringLiteral(" 个");
    if (limit > 1) {
        text += QStringLiteral("，最多 ") + QString::number(limit) + QStringLiteral(" 个");
    }
    return text;
}

QString nameWithSlash()
{
    return QStringLiteral("文件名不能包含“/”");
}

QString replace(const QString& name)
{
    return QStringLiteral("已有名为“") + name + QStringLiteral("”的文件，再按“保存”将替换它");
}

QString home()
{
    return QStringLiteral("主文件夹");
}

QString pictures()
{
    return QStringLiteral("图片");
}

QString documents()
{
    return QStringLiteral("文档");
}

QString downloads()
{
    return QStringLiteral("下载");
}

QString desktop()
{
    return QStringLiteral("桌面");
}

} // namespace ui::chooser_texts
