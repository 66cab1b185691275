#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the osu! room's scores tab and score detail page, for its C++ item builders.
class OsuScoresTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OsuScoresTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString connectAccount();
    [[nodiscard]] static QString officialSource();
    [[nodiscard]] static QString privateSource();
    [[nodiscard]] static QString unknownCountry();
    [[nodiscard]] static QString avatarDescription();
    [[nodiscard]] static QString globalRank();
    [[nodiscard]] static QString countryRank();
    [[nodiscard]] static QString accuracy();
    [[nodiscard]] static QString plays();
    [[nodiscard]] static QString refreshing();
    [[nodiscard]] static QString refresh();
    [[nodiscard]] static QString retryArtwork();
    [[nodiscard]] static QString privateConfigRequired();
    [[nodiscard]] static QString officialConfigRequired();
    [[nodiscard]] static QString privatePlayerRequired();
    [[nodiscard]] static QString officialPlayerRequired();
    [[nodiscard]] static QString bestScores();
    [[nodiscard]] static QString recentScores();
    [[nodiscard]] static QString noScores();
    [[nodiscard]] static QString privateLimit();
    [[nodiscard]] static QString loadingMore();
    [[nodiscard]] static QString loadMore();
    [[nodiscard]] static QString privatePublicScore();
    [[nodiscard]] static QString previewDifficulty();
    [[nodiscard]] static QString analyseMania();
    [[nodiscard]] static QString unverifiedNote();
    [[nodiscard]] static QString retryArtworkData();
    [[nodiscard]] static QString judgements();
    [[nodiscard]] static QString noJudgements();
    [[nodiscard]] static QString viewOnPrivate();
    [[nodiscard]] static QString viewOnOfficial();
    [[nodiscard]] static QString length();
};

} // namespace osu::ui
