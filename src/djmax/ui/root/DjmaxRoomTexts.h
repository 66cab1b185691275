#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The fixed texts of the DJMAX room's tabs and pages, as QML's singleton `DjmaxRoomTexts`.
class DjmaxRoomTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString deals READ deals CONSTANT FINAL)
    Q_PROPERTY(QString clearPass READ clearPass CONSTANT FINAL)
    Q_PROPERTY(QString comingSoon READ comingSoon CONSTANT FINAL)
    Q_PROPERTY(QString eventsUnavailable READ eventsUnavailable CONSTANT FINAL)
    Q_PROPERTY(QString makeB100 READ makeB100 CONSTANT FINAL)
    Q_PROPERTY(QString makeProfileCard READ makeProfileCard CONSTANT FINAL)
    Q_PROPERTY(QString aliasSearch READ aliasSearch CONSTANT FINAL)
    Q_PROPERTY(QString events READ events CONSTANT FINAL)
    Q_PROPERTY(QString keys4 READ keys4 CONSTANT FINAL)
    Q_PROPERTY(QString keys5 READ keys5 CONSTANT FINAL)
    Q_PROPERTY(QString keys6 READ keys6 CONSTANT FINAL)
    Q_PROPERTY(QString keys8 READ keys8 CONSTANT FINAL)

public:
    [[nodiscard]] static QString deals();
    [[nodiscard]] static QString clearPass();
    [[nodiscard]] static QString comingSoon();
    [[nodiscard]] static QString eventsUnavailable();
    [[nodiscard]] static QString makeB100();
    [[nodiscard]] static QString makeProfileCard();
    [[nodiscard]] static QString aliasSearch();
    [[nodiscard]] static QString events();
    [[nodiscard]] static QString keys4();
    [[nodiscard]] static QString keys5();
    [[nodiscard]] static QString keys6();
    [[nodiscard]] static QString keys8();
    /// A song link to a song the catalog does not hold.
    [[nodiscard]] static QString songNotInLibrary();
    /// A setting the store refused.
    [[nodiscard]] static QString settingNotSaved();
    /// "<release> 更新内容": the heading of a release's notes.
    [[nodiscard]] static QString releaseNotesTitle(const QString& release);
};

} // namespace djmax::ui
