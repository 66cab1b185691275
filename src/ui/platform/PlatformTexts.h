#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <string_view>

namespace ui {

/// The fixed texts of the platform panels and dialogs (update panel, legal notices, release notes
/// and history), as QML's singleton `PlatformTexts`.
class PlatformTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT FINAL)
    Q_PROPERTY(QString understood READ understood CONSTANT FINAL)
    Q_PROPERTY(QString joinFeedbackGroup READ joinFeedbackGroup CONSTANT FINAL)
    Q_PROPERTY(QString releaseHistory READ releaseHistory CONSTANT FINAL)
    Q_PROPERTY(QString close READ close CONSTANT FINAL)
    Q_PROPERTY(QString updateHeading READ updateHeading CONSTANT FINAL)
    Q_PROPERTY(QString updateSources READ updateSources CONSTANT FINAL)
    Q_PROPERTY(QString checkForUpdates READ checkForUpdates CONSTANT FINAL)
    Q_PROPERTY(QString update READ update CONSTANT FINAL)
    Q_PROPERTY(QString desktopDownload READ desktopDownload CONSTANT FINAL)
    Q_PROPERTY(QString disclaimerHeading READ disclaimerHeading CONSTANT FINAL)
    Q_PROPERTY(QStringList disclaimerNotes READ disclaimerNotes CONSTANT FINAL)
    Q_PROPERTY(QString licenseHeading READ licenseHeading CONSTANT FINAL)
    Q_PROPERTY(QString ownLicenseNote READ ownLicenseNote CONSTANT FINAL)
    Q_PROPERTY(QString componentsNote READ componentsNote CONSTANT FINAL)
    Q_PROPERTY(QString offlineNote READ offlineNote CONSTANT FINAL)

public:
    [[nodiscard]] static QString currentVersion();
    [[nodiscard]] static QString understood();
    [[nodiscard]] static QString joinFeedbackGroup();
    [[nodiscard]] static QString releaseHistory();
    [[nodiscard]] static QString close();
    [[nodiscard]] static QString updateHeading();
    [[nodiscard]] static QString updateSources();
    [[nodiscard]] static QString checkForUpdates();
    [[nodiscard]] static QString update();
    [[nodiscard]] static QString desktopDownload();
    [[nodiscard]] static QString disclaimerHeading();
    [[nodiscard]] static QStringList disclaimerNotes();
    [[nodiscard]] static QString licenseHeading();
    [[nodiscard]] static QString ownLicenseNote();
    [[nodiscard]] static QString componentsNote();
    [[nodiscard]] static QString offlineNote();

    /// What the message bar says once a copy button has put its text on the clipboard.
    [[nodiscard]] static QString copied();
    /// The message shown when an outside address cannot be opened.
    [[nodiscard]] static QString linkFailed();
    /// What the update panel says when the browser cannot be opened.
    [[nodiscard]] static QString browserFailed();
    /// The update panel's status: up to date, or not yet checked.
    [[nodiscard]] static QString latestVersion();
    [[nodiscard]] static QString notChecked();
    /// The photo picker's failures: no window to open it over, a picture it cannot read.
    [[nodiscard]] static QString noPickerWindow();
    [[nodiscard]] static QString pictureUnreadable();
    [[nodiscard]] static QString cannotReadPicture();
    /// The release history's note, and a release's state, expanded or collapsed.
    [[nodiscard]] static QString offlineHistory();
    [[nodiscard]] static QString releaseExpanded();
    [[nodiscard]] static QString releaseCollapsed();
    /// "当前 <version> · 构建号 <build>".
    [[nodiscard]] static QString versionNote(const QString& version, const QString& build);
    /// "正在检查 <source> 发布版本…".
    [[nodiscard]] static QString checkingSource(const QString& source);
    /// "发现新版本 <version>".
    [[nodiscard]] static QString newVersion(const QString& version);
    /// "当前版本 <version> 暂无更新记录".
    [[nodiscard]] static QString versionUnlisted(const QString& version);
    /// The legal notes' line of the shipped components (joined by "、") and their licences.
    [[nodiscard]] static std::string componentsSummary(const std::string& names, const std::string& licences);
    /// "无法打开 <label>": a video search that could not be opened.
    [[nodiscard]] static std::string cannotOpen(const std::string& label);
    /// A licence dialog while its text is read, and when it cannot be read.
    [[nodiscard]] static QString licenseLoading();
    [[nodiscard]] static QString licenseUnreadable();

    /// The titles of the shipped licences that are worded for the reader (Qt-free); the others are
    /// the licences' own names.
    static constexpr std::string_view kNoticesTitle = "第三方组件与版权声明";
    static constexpr std::string_view kArtworkLicenseTitle = "Scorvane 素材 · MIT";
};

} // namespace ui

// The texts of the app's own file chooser.

namespace ui::chooser_texts {

/// The title of a chooser of images, and the filter of every file.
[[nodiscard]] QString chooseImage();
[[nodiscard]] QString everyFile();

[[nodiscard]] QString open();
[[nodiscard]] QString save();
[[nodiscard]] QString cancel();
[[nodiscard]] QString up();
[[nodiscard]] QString fileName();
[[nodiscard]] QString loading();
[[nodiscard]] QString empty();
[[nodiscard]] QString unreadable();
/// "已选 2 个" for a choice of several, with the limit where there is one ("已选 2 个，最多 6 个").
[[nodiscard]] QString chosen(int count, int limit);
[[nodiscard]] QString nameWithSlash();
[[nodiscard]] QString replace(const QString& name);

/// The places offered above the list.
[[nodiscard]] QString home();
[[nodiscard]] QString pictures();
[[nodiscard]] QString documents();
[[nodiscard]] QString downloads();
[[nodiscard]] QString desktop();

} // namespace ui::chooser_texts
