/*
 * Supplies the Chinese wording of the B100 export and builds each text from literals when it is
 * asked for. No function reads or writes a member, so calls need no order and one never affects
 * another. The texts come as QString or as std::string, and the second kind relies on the compiler
 * storing narrow literals as UTF-8. Functions that take arguments insert them as given, without
 * checking or trimming them.
 */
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

// Close in meaning to noModeScores() but a separate literal of another string type, so rewording
// one leaves the other as it was.
QString B100Texts::noModeRecords()
{
    return QStringLiteral("请先获取当前键数的成绩");
}

QString B100Texts::incompleteGroups()
{
    return QStringLiteral("成绩分组资料不完整，请刷新成绩后重试");
}

QString B100Texts::nothingToDraw()
{
    return QStringLiteral("当前没有可生成的B100成绩");
}

QString B100Texts::generationFailed()
{
    return QStringLiteral("生成失败，请稍后重试");
}

QString B100Texts::generationTimedOut()
{
    return QStringLiteral("生成超时，请检查网络后重试");
}

QString B100Texts::memoryBudgetShort()
{
    return QStringLiteral("当前可用内存预算不足，可稍后重试或选择较小图片");
}

QString B100Texts::allocationFailed()
{
    return QStringLiteral("图片分配内存失败，可选择较小图片后重试");
}

QString B100Texts::requeryFailed()
{
    return QStringLiteral("重新查分失败");
}

QString B100Texts::styleSaveFailed()
{
    return QStringLiteral("保存版式失败");
}

QString B100Texts::previewUnavailable()
{
    return QStringLiteral("预览暂不可用，可重新生成");
}

QString B100Texts::previewOutOfMemory()
{
    return QStringLiteral("预览内存不足，可缩小预览后重试");
}

QString B100Texts::unknownPack()
{
    return QStringLiteral("未知曲包");
}

QString B100Texts::subtotal()
{
    return QStringLiteral("小计");
}

QString B100Texts::entryLine()
{
    return QStringLiteral("入榜线");
}

QString B100Texts::basicSubtotal()
{
    return QStringLiteral("B70 小计");
}

QString B100Texts::freshSubtotal()
{
    return QStringLiteral("B30 小计");
}

QString B100Texts::averageRate()
{
    return QStringLiteral("平均达成率");
}

QString B100Texts::generating()
{
    return QStringLiteral("正在生成成绩图");
}

QString B100Texts::wholeImage()
{
    return QStringLiteral("B100成绩图");
}

QString B100Texts::avatarFallback()
{
    return QStringLiteral("玩");
}

QString B100Texts::demoData()
{
    return QStringLiteral("演示数据");
}

// The number is text and is joined unchanged, so leading zeros survive: "012" gives "曲目 012". An
// empty number leaves "曲目 " with its trailing space.
std::string B100Texts::songNumber(const std::string& number)
{
    return "曲目 " + number;
}

QString B100Texts::imageSize(int width, int height)
{
    // Each arg() fills the lowest marker still present, so width must come first: 1200 and 3400
    // give "1200 × 3400 像素". Plain %1 and %2 also keep the digits free of locale grouping. The \n
    // puts the viewing hint on a second line.
    return QStringLiteral("%1 × %2 像素 · PNG原图\n可放大查看细节；保存和分享使用同一张原图。").arg(width).arg(height);
}

std::string B100Texts::preparingArtwork()
{
    return "正在准备头像与曲绘";
}

std::string B100Texts::renderingTiles()
{
    return "正在分块生成高清图片";
}

// The percentage is not clamped here: 42 gives "正在生成高清图片 42%", and 120 would read "120%", so the
// caller keeps it within 0 to 100.
std::string B100Texts::renderingPercent(int percent)
{
    return "正在生成高清图片 " + std::to_string(percent) + "%";
}

std::string B100Texts::requerying()
{
    return "正在重新查分";
}

std::string B100Texts::returnToScores()
{
    return "请返回成绩页重新生成";
}

// `why` should end without punctuation, because a full-width semicolon follows it: "重新查分失败"
// becomes "重新查分失败；已保留原成绩图". An empty reason would leave the text starting with the semicolon.
std::string B100Texts::imageKeptAfter(const std::string& why)
{
    return why + "；已保留原成绩图";
}

// Whole sentences with their own full stops, so this text can follow another or stand alone,
// unlike the clause that imageKeptAfter() appends.
std::string B100Texts::imageKept()
{
    return "已保留原成绩图。可重试生成最新成绩图，或重新查分绘制。";
}

std::string B100Texts::noModeScores()
{
    return "此键位尚无可用成绩，请先获取成绩";
}

} // namespace djmax::ui
