#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The fixed texts of the share card and toolbox pages, as QML's singleton `ShareTexts`.
class ShareTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cardTitle READ cardTitle CONSTANT FINAL)
    Q_PROPERTY(QString noScoresForMode READ noScoresForMode CONSTANT FINAL)
    Q_PROPERTY(QString fetchingScores READ fetchingScores CONSTANT FINAL)
    Q_PROPERTY(QString fetchModeScores READ fetchModeScores CONSTANT FINAL)
    Q_PROPERTY(QString cardContent READ cardContent CONSTANT FINAL)
    Q_PROPERTY(QString featuredSong READ featuredSong CONSTANT FINAL)
    Q_PROPERTY(QString chooseSong READ chooseSong CONSTANT FINAL)
    Q_PROPERTY(QString chartWithoutScore READ chartWithoutScore CONSTANT FINAL)
    Q_PROPERTY(QString abilityRadar READ abilityRadar CONSTANT FINAL)
    Q_PROPERTY(QString showBackground READ showBackground CONSTANT FINAL)
    Q_PROPERTY(QString dataDate READ dataDate CONSTANT FINAL)
    Q_PROPERTY(QString cardNote READ cardNote CONSTANT FINAL)
    Q_PROPERTY(QString makeB100 READ makeB100 CONSTANT FINAL)
    Q_PROPERTY(QString makeProfileCard READ makeProfileCard CONSTANT FINAL)
    Q_PROPERTY(QString aliasSearch READ aliasSearch CONSTANT FINAL)
    Q_PROPERTY(QString events READ events CONSTANT FINAL)

public:
    [[nodiscard]] static QString cardTitle();
    [[nodiscard]] static QString noScoresForMode();
    [[nodiscard]] static QString fetchingScores();
    [[nodiscard]] static QString fetchModeScores();
    [[nodiscard]] static QString cardContent();
    [[nodiscard]] static QString featuredSong();
    [[nodiscard]] static QString chooseSong();
    [[nodiscard]] static QString chartWithoutScore();
    [[nodiscard]] static QString abilityRadar();
    [[nodiscard]] static QString showBackground();
    [[nodiscard]] static QString dataDate();
    [[nodiscard]] static QString cardNote();
    [[nodiscard]] static QString makeB100();
    [[nodiscard]] static QString makeProfileCard();
    [[nodiscard]] static QString aliasSearch();
    [[nodiscard]] static QString events();
    /// The card's blocks: a mode without a DJ CLASS, the ability block's heading and its caveat.
    [[nodiscard]] static QString noDjClass();
    [[nodiscard]] static QString abilityReference();
    [[nodiscard]] static QString unofficialEstimate();
    /// The pack of a featured song that names none.
    [[nodiscard]] static QString unknownPack();
    /// The card's own background could not be read.
    [[nodiscard]] static QString backgroundUnreadable();
    /// The title the card's files and share sheet carry.
    [[nodiscard]] static QString sessionTitle();
    /// Why a card cannot be made before the scores are fetched.
    [[nodiscard]] static QString fetchScoresFirst();
    /// The card's identity: the name of a player without one, the mark of demo data.
    [[nodiscard]] static QString defaultPlayer();
    [[nodiscard]] static QString demoData();
    [[nodiscard]] static QString demoDataPrefix();
    /// The card without a DJ POWER.
    [[nodiscard]] static QString powerUnavailable();
    /// The card's footer: demo data, public records and their date.
    [[nodiscard]] static QString demoFooter();
    [[nodiscard]] static QString publicRecords();
    [[nodiscard]] static QString dataDatePrefix();
    /// What follows the key mode of the player's main mode.
    [[nodiscard]] static QString mainModeSuffix();
};

} // namespace djmax::ui
