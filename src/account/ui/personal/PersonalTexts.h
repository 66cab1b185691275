#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace account::ui::personal {

/// The personal pages' fixed labels for QML, as the singleton `PersonalTexts`.
class PersonalTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString guide READ guide CONSTANT FINAL)
    Q_PROPERTY(QString darkPreview READ darkPreview CONSTANT FINAL)
    Q_PROPERTY(QString lightPreview READ lightPreview CONSTANT FINAL)
    Q_PROPERTY(QString themeButton READ themeButton CONSTANT FINAL)
    Q_PROPERTY(QString accentText READ accentText CONSTANT FINAL)
    Q_PROPERTY(QString previousStep READ previousStep CONSTANT FINAL)
    Q_PROPERTY(QString signupTitle READ signupTitle CONSTANT FINAL)
    Q_PROPERTY(QString signupNote READ signupNote CONSTANT FINAL)
    Q_PROPERTY(QString signupLink READ signupLink CONSTANT FINAL)
    Q_PROPERTY(QString bindArchive READ bindArchive CONSTANT FINAL)
    Q_PROPERTY(QString bindArchiveNote READ bindArchiveNote CONSTANT FINAL)
    Q_PROPERTY(QString nextStep READ nextStep CONSTANT FINAL)
    Q_PROPERTY(QString justLook READ justLook CONSTANT FINAL)
    Q_PROPERTY(QString connectionStepNote READ connectionStepNote CONSTANT FINAL)
    Q_PROPERTY(QString appearanceTitle READ appearanceTitle CONSTANT FINAL)
    Q_PROPERTY(QString appearanceNote READ appearanceNote CONSTANT FINAL)
    Q_PROPERTY(QString welcomeTitle READ welcomeTitle CONSTANT FINAL)
    Q_PROPERTY(QString welcomeLine READ welcomeLine CONSTANT FINAL)
    Q_PROPERTY(QString libraryTitle READ libraryTitle CONSTANT FINAL)
    Q_PROPERTY(QString libraryText READ libraryText CONSTANT FINAL)
    Q_PROPERTY(QString scoresTitle READ scoresTitle CONSTANT FINAL)
    Q_PROPERTY(QString scoresText READ scoresText CONSTANT FINAL)
    Q_PROPERTY(QString planTitle READ planTitle CONSTANT FINAL)
    Q_PROPERTY(QString planText READ planText CONSTANT FINAL)
    Q_PROPERTY(QString startSetup READ startSetup CONSTANT FINAL)
    Q_PROPERTY(QString signupStepsHeading READ signupStepsHeading CONSTANT FINAL)
    /// The archive service's sign-up steps, in order.
    Q_PROPERTY(QStringList signupStepList READ signupStepList CONSTANT FINAL)
    Q_PROPERTY(QString troubles READ troubles CONSTANT FINAL)
    Q_PROPERTY(QString clientManual READ clientManual CONSTANT FINAL)
    Q_PROPERTY(QString nickname READ nickname CONSTANT FINAL)
    Q_PROPERTY(QString demoMode READ demoMode CONSTANT FINAL)
    Q_PROPERTY(QString saveAndRefresh READ saveAndRefresh CONSTANT FINAL)
    Q_PROPERTY(QString leaveDemo READ leaveDemo CONSTANT FINAL)
    Q_PROPERTY(QString profileIndependent READ profileIndependent CONSTANT FINAL)
    Q_PROPERTY(QString welcome READ welcome CONSTANT FINAL)
    Q_PROPERTY(QString readyLine READ readyLine CONSTANT FINAL)
    Q_PROPERTY(QString queryPlayer READ queryPlayer CONSTANT FINAL)
    Q_PROPERTY(QString appearance READ appearance CONSTANT FINAL)
    Q_PROPERTY(QString finishNote READ finishNote CONSTANT FINAL)
    Q_PROPERTY(QString enterApp READ enterApp CONSTANT FINAL)
    Q_PROPERTY(QString qqAvatar READ qqAvatar CONSTANT FINAL)
    Q_PROPERTY(QString qqNumber READ qqNumber CONSTANT FINAL)
    Q_PROPERTY(QString custom READ custom CONSTANT FINAL)
    Q_PROPERTY(QString accentTitle READ accentTitle CONSTANT FINAL)
    Q_PROPERTY(QString accentNote READ accentNote CONSTANT FINAL)
    Q_PROPERTY(QString hue READ hue CONSTANT FINAL)
    Q_PROPERTY(QString hexValue READ hexValue CONSTANT FINAL)
    Q_PROPERTY(QString accentHint READ accentHint CONSTANT FINAL)
    Q_PROPERTY(QString cancel READ cancel CONSTANT FINAL)
    Q_PROPERTY(QString apply READ apply CONSTANT FINAL)
    Q_PROPERTY(QString retry READ retry CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString guide();
    [[nodiscard]] static QString darkPreview();
    [[nodiscard]] static QString lightPreview();
    [[nodiscard]] static QString themeButton();
    [[nodiscard]] static QString accentText();
    [[nodiscard]] static QString previousStep();
    [[nodiscard]] static QString signupTitle();
    [[nodiscard]] static QString signupNote();
    [[nodiscard]] static QString signupLink();
    [[nodiscard]] static QString bindArchive();
    [[nodiscard]] static QString bindArchiveNote();
    [[nodiscard]] static QString nextStep();
    [[nodiscard]] static QString justLook();
    [[nodiscard]] static QString connectionStepNote();
    [[nodiscard]] static QString appearanceTitle();
    [[nodiscard]] static QString appearanceNote();
    [[nodiscard]] static QString welcomeTitle();
    [[nodiscard]] static QString welcomeLine();
    [[nodiscard]] static QString libraryTitle();
    [[nodiscard]] static QString libraryText();
    [[nodiscard]] static QString scoresTitle();
    [[nodiscard]] static QString scoresText();
    [[nodiscard]] static QString planTitle();
    [[nodiscard]] static QString planText();
    [[nodiscard]] static QString startSetup();
    [[nodiscard]] static QString signupStepsHeading();
    [[nodiscard]] static QStringList signupStepList();
    [[nodiscard]] static QString troubles();
    [[nodiscard]] static QString clientManual();
    [[nodiscard]] static QString nickname();
    [[nodiscard]] static QString demoMode();
    [[nodiscard]] static QString saveAndRefresh();
    [[nodiscard]] static QString leaveDemo();
    [[nodiscard]] static QString profileIndependent();
    [[nodiscard]] static QString welcome();
    [[nodiscard]] static QString readyLine();
    [[nodiscard]] static QString queryPlayer();
    [[nodiscard]] static QString appearance();
    [[nodiscard]] static QString finishNote();
    [[nodiscard]] static QString enterApp();
    [[nodiscard]] static QString qqAvatar();
    [[nodiscard]] static QString qqNumber();
    [[nodiscard]] static QString custom();
    [[nodiscard]] static QString accentTitle();
    [[nodiscard]] static QString accentNote();
    [[nodiscard]] static QString hue();
    [[nodiscard]] static QString hexValue();
    [[nodiscard]] static QString accentHint();
    [[nodiscard]] static QString cancel();
    [[nodiscard]] static QString apply();
    [[nodiscard]] static QString retry();

    /// The client manual's address line: the page's language, then `address`.
    Q_INVOKABLE [[nodiscard]] QString manualAddress(const QString& address) const;
};

} // namespace account::ui::personal
