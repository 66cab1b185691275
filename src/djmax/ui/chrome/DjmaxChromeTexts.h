#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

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
};

} // namespace djmax::ui
