#include "djmax/ui/b100/B100Texts.h"

namespace djmax::ui {

QString B100Texts::zoomIn()
{
    return QStringLiteral("放大");
}

QString B100Texts::zoomOut()
{
    return QStringLiteral("缩小");
}

QString B100Texts::fitWidth()
{
    return QStringLiteral("适合宽度");
}

QString B100Texts::actualPixels()
{
    return QStringLiteral("原始像素");
}

QString B100Texts::routeNote()
{
    return QStringLiteral("选择键位后生成对应B100，缺少成绩时可在此获取。");
}

QString B100Texts::fetchingScores()
{
    return QStringLiteral("正在获取成绩…");
}

QString B100Texts::fetchModeScores()
{
    return QStringLiteral("获取当前键位成绩");
}

QString B100Texts::white()
{
    return QStringLiteral("白色");
}

QString B100Texts::black()
{
    return QStringLiteral("黑色");
}

QString B100Texts::fullResolution()
{
    return QStringLiteral("超清原图");
}

QString B100Texts::classicRounded()
{
    return QStringLiteral("经典圆角");
}

QString B100Texts::compactSquare()
{
    return QStringLiteral("紧凑直角");
}

QString B100Texts::redraw()
{
    return QStringLiteral("重新绘制");
}

QString B100Texts::share()
{
    return QStringLiteral("分享");
}

QString B100Texts::saveToPictures()
{
    return QStringLiteral("保存到图片文件夹");
}

QString B100Texts::retry()
{
    return QStringLiteral("重试");
}

QString B100Texts::smallerImage()
{
    return QStringLiteral("较小图片");
}

} // namespace djmax::ui
