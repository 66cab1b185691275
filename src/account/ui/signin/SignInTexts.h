#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace account::ui {

/// The sign-in and account screens' fixed labels for QML, as the singleton `SignInTexts`.
class SignInTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString loading READ loading CONSTANT FINAL)
    Q_PROPERTY(QString email READ email CONSTANT FINAL)
    Q_PROPERTY(QString emailCode READ emailCode CONSTANT FINAL)
    Q_PROPERTY(QString confirmPassword READ confirmPassword CONSTANT FINAL)
    Q_PROPERTY(QString reverifyEmail READ reverifyEmail CONSTANT FINAL)
    Q_PROPERTY(QString forgotPassword READ forgotPassword CONSTANT FINAL)
    Q_PROPERTY(QString accountSafety READ accountSafety CONSTANT FINAL)
    Q_PROPERTY(QString changePassword READ changePassword CONSTANT FINAL)
    Q_PROPERTY(QString exportData READ exportData CONSTANT FINAL)
    Q_PROPERTY(QString signOut READ signOut CONSTANT FINAL)
    Q_PROPERTY(QString deleteAccount READ deleteAccount CONSTANT FINAL)
    Q_PROPERTY(QString cancel READ cancel CONSTANT FINAL)
    Q_PROPERTY(QString changePasswordNote READ changePasswordNote CONSTANT FINAL)
    Q_PROPERTY(QString deleteAccountNote READ deleteAccountNote CONSTANT FINAL)
    Q_PROPERTY(QString currentPassword READ currentPassword CONSTANT FINAL)
    Q_PROPERTY(QString newPassword READ newPassword CONSTANT FINAL)
    Q_PROPERTY(QString repeatNewPassword READ repeatNewPassword CONSTANT FINAL)
    Q_PROPERTY(QString typeDelete READ typeDelete CONSTANT FINAL)
    Q_PROPERTY(QString humanCheck READ humanCheck CONSTANT FINAL)
    Q_PROPERTY(QString humanCheckNote READ humanCheckNote CONSTANT FINAL)
    Q_PROPERTY(QString humanCheckFailed READ humanCheckFailed CONSTANT FINAL)
    Q_PROPERTY(QString privacyNotice READ privacyNotice CONSTANT FINAL)
    Q_PROPERTY(QString acknowledge READ acknowledge CONSTANT FINAL)
    Q_PROPERTY(QStringList privacyParagraphs READ privacyParagraphs CONSTANT FINAL)
    Q_PROPERTY(QString back READ back CONSTANT FINAL)
    Q_PROPERTY(QString signIn READ signIn CONSTANT FINAL)
    Q_PROPERTY(QString registerTab READ registerTab CONSTANT FINAL)
    Q_PROPERTY(QString stepVerifyEmail READ stepVerifyEmail CONSTANT FINAL)
    Q_PROPERTY(QString stepSetPassword READ stepSetPassword CONSTANT FINAL)
    Q_PROPERTY(QString skipSignIn READ skipSignIn CONSTANT FINAL)
    Q_PROPERTY(QString signInNote READ signInNote CONSTANT FINAL)
    Q_PROPERTY(QString hidePassword READ hidePassword CONSTANT FINAL)
    Q_PROPERTY(QString showPassword READ showPassword CONSTANT FINAL)
    Q_PROPERTY(QString signOutQuestion READ signOutQuestion CONSTANT FINAL)
    Q_PROPERTY(QString signingOut READ signingOut CONSTANT FINAL)
    Q_PROPERTY(QString signOutAction READ signOutAction CONSTANT FINAL)
    Q_PROPERTY(QString signOutNote READ signOutNote CONSTANT FINAL)
    Q_PROPERTY(QString backupTitle READ backupTitle CONSTANT FINAL)
    Q_PROPERTY(QString backupClosed READ backupClosed CONSTANT FINAL)
    Q_PROPERTY(QString qqPending READ qqPending CONSTANT FINAL)
    Q_PROPERTY(QString useLocal READ useLocal CONSTANT FINAL)
    Q_PROPERTY(QString useCloud READ useCloud CONSTANT FINAL)
    Q_PROPERTY(QString localDataFound READ localDataFound CONSTANT FINAL)
    Q_PROPERTY(QString adoptData READ adoptData CONSTANT FINAL)
    Q_PROPERTY(QString startFresh READ startFresh CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString loading();
    [[nodiscard]] static QString email();
    [[nodiscard]] static QString emailCode();
    [[nodiscard]] static QString confirmPassword();
    [[nodiscard]] static QString reverifyEmail();
    [[nodiscard]] static QString forgotPassword();
    [[nodiscard]] static QString accountSafety();
    [[nodiscard]] static QString changePassword();
    [[nodiscard]] static QString exportData();
    [[nodiscard]] static QString signOut();
    [[nodiscard]] static QString deleteAccount();
    [[nodiscard]] static QString cancel();
    [[nodiscard]] static QString changePasswordNote();
    [[nodiscard]] static QString deleteAccountNote();
    [[nodiscard]] static QString currentPassword();
    [[nodiscard]] static QString newPassword();
    [[nodiscard]] static QString repeatNewPassword();
    [[nodiscard]] static QString typeDelete();
    [[nodiscard]] static QString humanCheck();
    [[nodiscard]] static QString humanCheckNote();
    [[nodiscard]] static QString humanCheckFailed();
    [[nodiscard]] static QString privacyNotice();
    [[nodiscard]] static QString acknowledge();
    [[nodiscard]] static QStringList privacyParagraphs();
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString signIn();
    [[nodiscard]] static QString registerTab();
    [[nodiscard]] static QString stepVerifyEmail();
    [[nodiscard]] static QString stepSetPassword();
    [[nodiscard]] static QString skipSignIn();
    [[nodiscard]] static QString signInNote();
    [[nodiscard]] static QString hidePassword();
    [[nodiscard]] static QString showPassword();
    [[nodiscard]] static QString signOutQuestion();
    [[nodiscard]] static QString signingOut();
    [[nodiscard]] static QString signOutAction();
    [[nodiscard]] static QString signOutNote();
    [[nodiscard]] static QString backupTitle();
    [[nodiscard]] static QString backupClosed();
    [[nodiscard]] static QString qqPending();
    [[nodiscard]] static QString useLocal();
    [[nodiscard]] static QString useCloud();
    [[nodiscard]] static QString localDataFound();
    [[nodiscard]] static QString adoptData();
    [[nodiscard]] static QString startFresh();

    /// The question whether the data already on this device becomes `email`'s.
    Q_INVOKABLE [[nodiscard]] QString adoptQuestion(const QString& email) const;

    // Labels and notices the sign-in screens' C++ hands to QML, and the texts of what they refuse.
    [[nodiscard]] static QString setPassword();
    [[nodiscard]] static QString createAccount();
    [[nodiscard]] static QString setNewPassword();
    [[nodiscard]] static QString findPassword();
    [[nodiscard]] static QString welcomeBack();
    [[nodiscard]] static QString registerSubtitle();
    [[nodiscard]] static QString resetSubtitle();
    [[nodiscard]] static QString signInSubtitle();
    [[nodiscard]] static QString pleaseWait();
    [[nodiscard]] static QString verifyEmail();
    [[nodiscard]] static QString registerAndSignIn();
    [[nodiscard]] static QString sendCode();
    [[nodiscard]] static QString emailVerifiedNote();
    [[nodiscard]] static QString resetNote();
    [[nodiscard]] static QString registerNote();
    [[nodiscard]] static QString password();
    [[nodiscard]] static QString passwordRule();
    [[nodiscard]] static QString emailIncomplete();
    [[nodiscard]] static QString passwordsDiffer();
    [[nodiscard]] static QString codeSent();
    [[nodiscard]] static QString passwordSet();
    [[nodiscard]] static QString emailChanged();
    [[nodiscard]] static QString sendCodeFirst();
    [[nodiscard]] static QString emailChangedSinceCode();
    [[nodiscard]] static QString verifyEmailFirst();
    [[nodiscard]] static QString closeAccount();
    [[nodiscard]] static QString confirm();
    [[nodiscard]] static QString dataExported();
    [[nodiscard]] static QString exportNotSaved();
    [[nodiscard]] static QString zipArchive();
    [[nodiscard]] static QString notFilled();
    [[nodiscard]] static QString syncing();
    [[nodiscard]] static QString syncNow();
    /// "最近同步 <time>".
    [[nodiscard]] static QString lastSync(const QString& time);
    /// "本机：<local>；云端：<cloud>".
    [[nodiscard]] static QString qqConflict(const QString& local, const QString& cloud);
};

} // namespace account::ui
