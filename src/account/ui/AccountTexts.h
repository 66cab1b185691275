#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace account::ui {

/// The notice and update screens' fixed labels for QML, as the singleton `AccountTexts`.
class AccountTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cancel READ cancel CONSTANT FINAL)
    Q_PROPERTY(QString acknowledge READ acknowledge CONSTANT FINAL)
    Q_PROPERTY(QString retry READ retry CONSTANT FINAL)
    Q_PROPERTY(QString goToUpdate READ goToUpdate CONSTANT FINAL)
    Q_PROPERTY(QString skipUpdate READ skipUpdate CONSTANT FINAL)
    Q_PROPERTY(QString back READ back CONSTANT FINAL)
    Q_PROPERTY(QString pinned READ pinned CONSTANT FINAL)
    Q_PROPERTY(QString loadMore READ loadMore CONSTANT FINAL)
    Q_PROPERTY(QString notices READ notices CONSTANT FINAL)
    Q_PROPERTY(QString updateRequired READ updateRequired CONSTANT FINAL)
    Q_PROPERTY(QString view READ view CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString cancel();
    [[nodiscard]] static QString acknowledge();
    [[nodiscard]] static QString retry();
    [[nodiscard]] static QString goToUpdate();
    [[nodiscard]] static QString skipUpdate();
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString pinned();
    [[nodiscard]] static QString loadMore();
    [[nodiscard]] static QString notices();
    [[nodiscard]] static QString updateRequired();
    [[nodiscard]] static QString view();

    // The account UI's failure texts.
    /// What the sign-in shows when the desktop's keyring will not keep (or give back) the session.
    [[nodiscard]] static QString keyringRefused();
    /// What a sign-out shows when the session is gone but the keyring still holds its copy.
    [[nodiscard]] static QString signedOutButStored();
    [[nodiscard]] static QString tryAgain();
    [[nodiscard]] static QString noticesUnavailable();

    // Labels the notice and update screens' C++ hands to QML.
    [[nodiscard]] static QString updateNeeded();
    [[nodiscard]] static QString updateNeededBody();
    [[nodiscard]] static QString noticeDetail();
    [[nodiscard]] static QString noNotices();
    /// "新版本 <version>".
    [[nodiscard]] static QString newVersion(const QString& version);
};

} // namespace account::ui
