#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the osu! share card's page, for its QML as OsuProfileCardTexts.
class OsuProfileCardTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cardContent READ cardContent CONSTANT FINAL)
    Q_PROPERTY(QString mode READ mode CONSTANT FINAL)
    Q_PROPERTY(QString featuredScore READ featuredScore CONSTANT FINAL)
    Q_PROPERTY(QString background READ background CONSTANT FINAL)
    Q_PROPERTY(QString showBackground READ showBackground CONSTANT FINAL)
    Q_PROPERTY(QString defaultArtwork READ defaultArtwork CONSTANT FINAL)
    Q_PROPERTY(QString chosenArtwork READ chosenArtwork CONSTANT FINAL)
    Q_PROPERTY(QString bestScoreArtwork READ bestScoreArtwork CONSTANT FINAL)
    Q_PROPERTY(QString beatmapBid READ beatmapBid CONSTANT FINAL)
    Q_PROPERTY(QString dataDate READ dataDate CONSTANT FINAL)
    Q_PROPERTY(QString refetch READ refetch CONSTANT FINAL)
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT FINAL)

public:
    explicit OsuProfileCardTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString cardContent();
    [[nodiscard]] static QString mode();
    [[nodiscard]] static QString featuredScore();
    [[nodiscard]] static QString background();
    [[nodiscard]] static QString showBackground();
    [[nodiscard]] static QString defaultArtwork();
    [[nodiscard]] static QString chosenArtwork();
    [[nodiscard]] static QString bestScoreArtwork();
    [[nodiscard]] static QString beatmapBid();
    [[nodiscard]] static QString dataDate();
    [[nodiscard]] static QString refetch();
    [[nodiscard]] static QString pageTitle();
    [[nodiscard]] static QString notChosen();
    [[nodiscard]] static QString searchBest();
    [[nodiscard]] static QString fetchingArtwork();
    [[nodiscard]] static QString useBidArtwork();
    [[nodiscard]] static QString privateSourceNote();
    [[nodiscard]] static QString useOfficialSource();
    [[nodiscard]] static QString cardEmpty();
    [[nodiscard]] static QString cardNote();
    [[nodiscard]] static QString defaultName();
    [[nodiscard]] static QString topTiny();
    [[nodiscard]] static QString topPrefix();
    [[nodiscard]] static QString noPerformance();
    [[nodiscard]] static QString globalRank();
    [[nodiscard]] static QString countryRank();
    [[nodiscard]] static QString accuracy();
    [[nodiscard]] static QString plays();
    [[nodiscard]] static QString footer();
    [[nodiscard]] static QString footerDate();
    [[nodiscard]] static QString signInFirst();
    [[nodiscard]] static QString timedOut();
    [[nodiscard]] static QString fetchFailed();
    [[nodiscard]] static QString snapshotUsed();
    [[nodiscard]] static QString bidInvalid();
    [[nodiscard]] static QString bidTimedOut();
    [[nodiscard]] static QString bidFailed();
};

} // namespace osu::ui
