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
};

} // namespace osu::ui
