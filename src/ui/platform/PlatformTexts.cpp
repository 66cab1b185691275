/*
 * Supplies the Chinese wording for the legal, update, link, picture and file chooser screens. Each
 * call builds its text from its arguments alone and shares no state, so calls may come in any
 * order and from a worker, as the licence read does. Fixed QString texts come from literals stored
 * in the program's data, which keeps repeated calls cheap.
 */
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

QString PlatformTexts::updateHeading()
{
    return QStringLiteral("版本更新");
}

QString PlatformTexts::updateSources()
{
    return QStringLiteral("更新渠道");
}

QString PlatformTexts::checkForUpdates()
{
    return QStringLiteral("检查更新");
}

QString PlatformTexts::update()
{
    return QStringLiteral("更新");
}

QString PlatformTexts::desktopDownload()
{
    return QStringLiteral("前往官网下载桌面版安装包。");
}

QString PlatformTexts::disclaimerHeading()
{
    return QStringLiteral("免责声明");
}

QStringList PlatformTexts::disclaimerNotes()
{
    // Three entries, one per paragraph. Adjacent literals within an entry join into one string, so
    // the breaks in the source do not show in the text.
    return {
        QStringLiteral("tarn Wick "
                       "是非官方玩家工具，与游戏官方及数据来源方无隶属或背书关系。游戏名称、图像、标识及第三方内容的权"
                       "利归各自权利人所有。"),
        QStringLiteral("成绩、分层、价格等资料来自第三方，可能延迟、变更或暂时不可用，仅供参考；实际成绩、商品信息及价"
                       "格以对应来源为准。"),
        QStringLiteral(
            "软件按现状提供，无法保证持续可用或资料完全准确。本说明不限制依法不能排除的责任或用户的法定权利。"),
    };
}

QString PlatformTexts::licenseHeading()
{
    return QStringLiteral("许可与版权");
}

QString PlatformTexts::ownLicenseNote()
{
    return QStringLiteral("tarn Wick 自身的代码以 MIT License 发布（Copyright © 2026 Scorvane developers）。"
                          "其他作者的组件与素材仍适用各自的许可，不因本应用的 MIT 许可而改变。");
}

// Fixed prose that follows nothing in the build: a component added, dropped or relicensed has to
// be edited in here by hand.
QString PlatformTexts::componentsNote()
{
    return QStringLiteral(
        "其他作者的组件：Qt 6 界面框架及其平台库采用 LGPL-3.0；simdjson、OpenSSL 与 Material Symbols "
        "图标采用 Apache-2.0；偏好存储中的 Protobuf 采用 BSD-3-Clause；SQLite 属于公有领域；"
        "libcurl、ICU、zlib、libpng、libjpeg-turbo、libwebp、libdeflate 与 libsecret "
        "采用各自的许可；Noto Sans CJK 字体采用 OFL-1.1；应用素材采用 MIT。详见第三方组件与版权声明。");
}

QString PlatformTexts::offlineNote()
{
    return QStringLiteral("许可全文已随应用保存，可离线阅读。");
}

QString PlatformTexts::copied()
{
    return QStringLiteral("已复制");
}

// Serves both an address the link rules refuse and an open that fails later, so the wording names
// no cause.
QString PlatformTexts::linkFailed()
{
    return QStringLiteral("无法打开链接");
}

QString PlatformTexts::browserFailed()
{
    return QStringLiteral("无法打开浏览器，请稍后重试");
}

QString PlatformTexts::latestVersion()
{
    return QStringLiteral("当前已是最新版本");
}

QString PlatformTexts::notChecked()
{
    return QStringLiteral("尚未完成检查");
}

// Used when the app has no window to open over and also when the chooser reports itself
// unavailable.
QString PlatformTexts::noPickerWindow()
{
    return QStringLiteral("当前无法打开照片选择器");
}

// The 32MB is plain text, separate from the byte limit the picture code applies, so the two must
// be changed together.
QString PlatformTexts::pictureUnreadable()
{
    return QStringLiteral("图片读取失败，请选择有效且不超过32MB的图片");
}

// Travels inside the exception a failed picture read throws; the picker's callback gets
// pictureUnreadable instead.
QString PlatformTexts::cannotReadPicture()
{
    return QStringLiteral("无法读取图片");
}

QString PlatformTexts::offlineHistory()
{
    return QStringLiteral("桌面版已发布版本记录 · 离线可查看");
}

QString PlatformTexts::releaseExpanded()
{
    return QStringLiteral("已展开");
}

QString PlatformTexts::releaseCollapsed()
{
    return QStringLiteral("已收起");
}

// "1.4.0" and "27" give "当前 1.4.0 · 构建号 27". The literals hold the spaces, so the arguments come
// without padding.
QString PlatformTexts::versionNote(const QString& version, const QString& build)
{
    return QStringLiteral("当前 ") + version + QStringLiteral(" · 构建号 ") + build;
}

QString PlatformTexts::checkingSource(const QString& source)
{
    return QStringLiteral("正在检查 ") + source + QStringLiteral(" 发布版本…");
}

QString PlatformTexts::newVersion(const QString& version)
{
    return QStringLiteral("发现新版本 ") + version;
}

QString PlatformTexts::versionUnlisted(const QString& version)
{
    return QStringLiteral("当前版本 ") + version + QStringLiteral(" 暂无更新记录");
}

// Both arguments go in as given, so the caller joins several names with its own separators.
// `licences` runs straight on into the rest of the sentence and should not end in punctuation.
std::string PlatformTexts::componentsSummary(const std::string& names, const std::string& licences)
{
    return "此处使用的开源组件与素材：" + names + "；" + licences
        + " 许可的适用范围和全文分别列于下方，不由应用自身 MIT 许可覆盖。";
}

std::string PlatformTexts::cannotOpen(const std::string& label)
{
    return "无法打开 " + label;
}

QString PlatformTexts::licenseLoading()
{
    return QStringLiteral("正在读取许可…");
}

// Takes the place of the licence text when its read throws, so the dialog counts as loaded and
// shows this as its body.
QString PlatformTexts::licenseUnreadable()
{
    return QStringLiteral("许可全文暂时无法读取");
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

// A count of 2 with a limit of 9 gives "已选 2 个，最多 9 个"; with a limit of 1 the second half is left
// out, as in "已选 1 个".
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

// Joined with + rather than arg(), so a file name that contains "%1" appears unchanged. The quoted
// "保存" repeats the label from save(), and the two must stay the same for the instruction to match
// the button.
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
