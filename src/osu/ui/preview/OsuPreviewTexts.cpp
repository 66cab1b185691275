#include "osu/ui/preview/OsuPreviewTexts.h"

namespace osu::ui {

OsuPreviewTexts::OsuPreviewTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuPreviewTexts::inputLabel()
{
    return QStringLiteral("谱面 / 谱包链接或 bid");
}

QString OsuPreviewTexts::clearInput()
{
    return QStringLiteral("清除输入");
}

QString OsuPreviewTexts::fetching()
{
    return QStringLiteral("获取中…");
}

QString OsuPreviewTexts::fetchAndPreview()
{
    return QStringLiteral("获取谱包并预览");
}

QString OsuPreviewTexts::importLocal()
{
    return QStringLiteral("导入本地 .osu / .osz");
}

QString OsuPreviewTexts::officialDownload()
{
    return QStringLiteral("前往官网下载");
}

QString OsuPreviewTexts::cancel()
{
    return QStringLiteral("取消");
}

QString OsuPreviewTexts::officialDownloadNote()
{
    return QStringLiteral("官网下载需在浏览器登录，保存 .osz 后用“导入本地”打开。");
}

QString OsuPreviewTexts::playPosition()
{
    return QStringLiteral("播放位置");
}

QString OsuPreviewTexts::speedSettings()
{
    return QStringLiteral("速度与流速设置");
}

QString OsuPreviewTexts::speedTitle()
{
    return QStringLiteral("速度与流速");
}

QString OsuPreviewTexts::done()
{
    return QStringLiteral("完成");
}

QString OsuPreviewTexts::chooseDifficulty()
{
    return QStringLiteral("选择难度");
}

QString OsuPreviewTexts::volume()
{
    return QStringLiteral("音量");
}

QString OsuPreviewTexts::skin()
{
    return QStringLiteral("预览皮肤");
}

QString OsuPreviewTexts::importSkin()
{
    return QStringLiteral("导入 .osk / .zip 皮肤");
}

QString OsuPreviewTexts::restoreSkin()
{
    return QStringLiteral("恢复默认皮肤");
}

QString OsuPreviewTexts::clearCache()
{
    return QStringLiteral("清除本机预览缓存");
}

QString OsuPreviewTexts::clearCacheQuestion()
{
    return QStringLiteral("清除预览缓存？");
}

QString OsuPreviewTexts::clearCacheText()
{
    return QStringLiteral("删除应用内下载的谱包和导入副本。原文件与分析记录保留。");
}

QString OsuPreviewTexts::clear()
{
    return QStringLiteral("清除");
}

QString OsuPreviewTexts::exitFullscreen()
{
    return QStringLiteral("退出全屏");
}

QString OsuPreviewTexts::stageTitle()
{
    return QStringLiteral("谱面预览");
}

QString OsuPreviewTexts::landscape()
{
    return QStringLiteral("横屏");
}

QString OsuPreviewTexts::portrait()
{
    return QStringLiteral("竖屏");
}

QString OsuPreviewTexts::fullscreen()
{
    return QStringLiteral("全屏预览");
}

QString OsuPreviewTexts::pause()
{
    return QStringLiteral("暂停");
}

QString OsuPreviewTexts::play()
{
    return QStringLiteral("播放");
}

QString OsuPreviewTexts::playbackRate()
{
    return QStringLiteral("播放速度");
}

QString OsuPreviewTexts::pitchWithRate()
{
    return QStringLiteral("随速度变调");
}

QString OsuPreviewTexts::retryRate()
{
    return QStringLiteral("重试调速");
}

QString OsuPreviewTexts::maniaSpeed()
{
    return QStringLiteral("mania 下落流速");
}

QString OsuPreviewTexts::speedRange()
{
    return QStringLiteral("流速 1–40");
}

QString OsuPreviewTexts::apply()
{
    return QStringLiteral("应用");
}

QString OsuPreviewTexts::defaultSpeed()
{
    return QStringLiteral("默认20");
}

QString OsuPreviewTexts::speedNote()
{
    return QStringLiteral("仅改变下落速度，不改变音乐；数值越大下落越快");
}

QString OsuPreviewTexts::noChooser()
{
    return QStringLiteral("无法打开文件选择器");
}

QString OsuPreviewTexts::noBrowser()
{
    return QStringLiteral("无法打开浏览器");
}

QString OsuPreviewTexts::targetDifficulty(const QString& label)
{
    return QStringLiteral("目标难度：") + label;
}

QString OsuPreviewTexts::autoplay(const QString& document)
{
    return QStringLiteral("自动演示 · ") + document;
}

} // namespace osu::ui
