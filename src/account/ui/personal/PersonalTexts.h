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

    // Labels the personal pages' C++ hands to QML.
    /// The name of a profile that has none of its own.
    [[nodiscard]] static QString defaultName();
    [[nodiscard]] static QString feedbackMail();
    [[nodiscard]] static QString dataSources();
    [[nodiscard]] static QString archiveNote();
    [[nodiscard]] static QString archiveApi();
    [[nodiscard]] static QString patternApi();
    [[nodiscard]] static QString steamNote();
    [[nodiscard]] static QString heybox();
    [[nodiscard]] static QString heyboxNote();
    [[nodiscard]] static QString openSource();
    [[nodiscard]] static QString artworkNote();
    [[nodiscard]] static QString noInAppUpdate();
    [[nodiscard]] static QString disclaimer();
    [[nodiscard]] static QString authorAndFeedback();
    [[nodiscard]] static QString githubIssues();
    [[nodiscard]] static QString feedbackGroup();
    [[nodiscard]] static QString projectAndDownload();
    [[nodiscard]] static QString zozDownload();
    [[nodiscard]] static QString githubDownload();
    /// The supplement's note: how many songs the local data covers.
    [[nodiscard]] static QString patternNote(const QString& songs);
    /// The chart features' note: the snapshot's time and how many charts it marks.
    [[nodiscard]] static QString radarNote(const QString& fetchedAt, const QString& charts);
    [[nodiscard]] static QString glassNote(const QString& qtVersion);
    [[nodiscard]] static QString author(const QString& name);

    // Notices and failure texts of the personal pages' controllers.
    [[nodiscard]] static QString qqRule();
    [[nodiscard]] static QString collapse();
    [[nodiscard]] static QString editProfile();
    [[nodiscard]] static QString saving();
    [[nodiscard]] static QString save();
    [[nodiscard]] static QString saved();
    [[nodiscard]] static QString savedAvatarKept();
    [[nodiscard]] static QString tokenLabel();
    [[nodiscard]] static QString nicknameLabel();
    [[nodiscard]] static QString tokenHint();
    [[nodiscard]] static QString hexRule();
    [[nodiscard]] static QString saveFailed();
    [[nodiscard]] static QString settingsNotSaved();
    [[nodiscard]] static QString fillIdentity();
    [[nodiscard]] static QString onboardingNotSaved();
    [[nodiscard]] static QString connectionNotSaved();
    [[nodiscard]] static QString leaveFailed();
    [[nodiscard]] static QString aboutUnreadable();
    [[nodiscard]] static QString tokenKept();
    [[nodiscard]] static QString notBound();
    [[nodiscard]] static QString bindHint();
    /// The identity line of a filled-in nickname: "已填写：<nickname>".
    [[nodiscard]] static QString filledIn(const QString& nickname);
    /// The colour square's position for assistive tools: "饱和度 <s>%，明度 <b>%".
    [[nodiscard]] static QString squarePosition(int saturation, int brightness);

    // The appearance page's choices and cards.
    [[nodiscard]] static QString followSystem();
    [[nodiscard]] static QString dark();
    [[nodiscard]] static QString light();
    [[nodiscard]] static QString gold();
    [[nodiscard]] static QString sakura();
    [[nodiscard]] static QString silver();
    [[nodiscard]] static QString koreanTitles();
    [[nodiscard]] static QString englishTitles();
    [[nodiscard]] static QString scrollBlur();
    [[nodiscard]] static QString glassFrost();
    [[nodiscard]] static QString displayMode();
    [[nodiscard]] static QString accentColour();
    [[nodiscard]] static QString chooseAccent();
    [[nodiscard]] static QString titleLanguage();
    [[nodiscard]] static QString titleLanguageNote();
    [[nodiscard]] static QString glassEffects();

    // The My page's header card.
    [[nodiscard]] static QString guest();
    [[nodiscard]] static QString noArchive();
    [[nodiscard]] static QString showingCached();
    [[nodiscard]] static QString noScoresYet();
    [[nodiscard]] static QString refreshing();
    [[nodiscard]] static QString refreshScores();

    // The My page's menu: its groups and the rows they hold beside queryPlayer and appearance.
    [[nodiscard]] static QString accountGroup();
    [[nodiscard]] static QString recordsGroup();
    [[nodiscard]] static QString settingsGroup();
    [[nodiscard]] static QString accountCenter();
    [[nodiscard]] static QString favorites();
    [[nodiscard]] static QString growthRecords();
    [[nodiscard]] static QString scoreStats();
    [[nodiscard]] static QString help();
    [[nodiscard]] static QString about();
};

} // namespace account::ui::personal
