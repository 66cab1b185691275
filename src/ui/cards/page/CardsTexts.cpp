#include "ui/cards/page/CardsTexts.h"

namespace cards {

QString CardsTexts::searchChoices()
{
    return QStringLiteral("搜索曲名、作者或别名");
}

QString CardsTexts::noMatches()
{
    return QStringLiteral("没有匹配的曲目");
}

QString CardsTexts::collapseChoices()
{
    return QStringLiteral("收起选择");
}

QString CardsTexts::importingBackground()
{
    return QStringLiteral("正在导入背景…");
}

QString CardsTexts::chooseLocalBackground()
{
    return QStringLiteral("选择本地背景");
}

QString CardsTexts::removeLocalImage()
{
    return QStringLiteral("移除本地图");
}

QString CardsTexts::useImportedBackground()
{
    return QStringLiteral("使用已导入的本地背景");
}

QString CardsTexts::share()
{
    return QStringLiteral("分享");
}

QString CardsTexts::saveToPictures()
{
    return QStringLiteral("保存到图片文件夹");
}

QString CardsTexts::retry()
{
    return QStringLiteral("重试");
}

QString CardsTexts::smallerImage()
{
    return QStringLiteral("较小图片");
}

QString CardsTexts::cardStyle()
{
    return QStringLiteral("卡片样式");
}

QString CardsTexts::preparingImage()
{
    return QStringLiteral("正在准备图片");
}

QString CardsTexts::imageSize(int width, int height)
{
    return QStringLiteral("%1 × %2 像素 · PNG原图；预览已缩小，保存和分享使用原图。").arg(width).arg(height);
}

QString CardsTexts::importFailed()
{
    return QStringLiteral("背景导入失败，原背景已保留");
}

QString CardsTexts::imageTooLarge()
{
    return QStringLiteral("图片过大，可换一张较小的图片");
}

QString CardsTexts::backgroundUnreadable()
{
    return QStringLiteral("本地背景读取失败，已使用默认背景");
}

QString CardsTexts::restoreFailed()
{
    return QStringLiteral("暂时无法恢复默认背景");
}

} // namespace cards
