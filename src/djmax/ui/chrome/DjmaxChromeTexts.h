#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace djmax::ui {

/// The fixed texts of the DJMAX room's pane chrome, as QML's singleton `DjmaxChromeTexts`.
class DjmaxChromeTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString chooseOnTheLeft READ chooseOnTheLeft CONSTANT FINAL)
    Q_PROPERTY(QString back READ back CONSTANT FINAL)
    Q_PROPERTY(QString clearRecentSearches READ clearRecentSearches CONSTANT FINAL)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString clearSearch READ clearSearch CONSTANT FINAL)
    Q_PROPERTY(QString later READ later CONSTANT FINAL)

public:
    [[nodiscard]] static QString chooseOnTheLeft();
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString clearRecentSearches();
    [[nodiscard]] static QString searchPlaceholder();
    [[nodiscard]] static QString clearSearch();
    [[nodiscard]] static QString later();
    /// The page headers' titles of the routes off the tabs.
    [[nodiscard]] static QString steamTitle();
    [[nodiscard]] static QString steamDetailTitle();
    [[nodiscard]] static QString steamPassesTitle();
    [[nodiscard]] static QString favoritesTitle();
    [[nodiscard]] static QString growthTitle();
    [[nodiscard]] static QString statsTitle();
    [[nodiscard]] static QString themeTitle();
    [[nodiscard]] static QString accountTitle();
    [[nodiscard]] static QString connectionTitle();
    [[nodiscard]] static QString helpTitle();
    [[nodiscard]] static QString b100ImageTitle();
    [[nodiscard]] static QString profileCardTitle();
    [[nodiscard]] static QString aliasSearchTitle();
    [[nodiscard]] static QString eventsTitle();
    /// The titles of the tabs' home pages.
    [[nodiscard]] static QString librarySectionTitle();
    [[nodiscard]] static QString recommendTitle();
    [[nodiscard]] static QString b100Title();
    [[nodiscard]] static QString homeTitle();
    [[nodiscard]] static QString toolboxTitle();
    [[nodiscard]] static QString mySpaceTitle();
    /// The title of every other route.
    [[nodiscard]] static QString aboutTitle();
    /// The tab bar's labels besides 首页 and 工具箱.
    [[nodiscard]] static QString libraryTab();
    [[nodiscard]] static QString scoresTab();
    [[nodiscard]] static QString mineTab();
    /// The update prompt: its title, the way it updates, its buttons.
    [[nodiscard]] static QString newVersion();
    [[nodiscard]] static QString updateInAbout();
    [[nodiscard]] static QString update();
    [[nodiscard]] static QString viewUpdate();
    /// What the update prompt says when the browser cannot be opened.
    [[nodiscard]] static QString browserUnavailable();
    /// "点击更新将在浏览器打开 <source> 发布页，…": the update prompt that opens a release page.
    [[nodiscard]] static std::string updateInBrowser(const std::string& source);
};

} // namespace djmax::ui
