#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the beatmap search and set detail pages, for its QML as OsuSearchTexts.
class OsuSearchTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString filters READ filters CONSTANT FINAL)
    Q_PROPERTY(QString reset READ reset CONSTANT FINAL)
    Q_PROPERTY(QString done READ done CONSTANT FINAL)
    Q_PROPERTY(QString searchMaps READ searchMaps CONSTANT FINAL)
    Q_PROPERTY(QString cover READ cover CONSTANT FINAL)

public:
    explicit OsuSearchTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString filters();
    [[nodiscard]] static QString reset();
    [[nodiscard]] static QString done();
    [[nodiscard]] static QString searchMaps();
    [[nodiscard]] static QString cover();
    /// A range filter's two fields: the label, then " 下限" or " 上限".
    [[nodiscard]] static QString lowerBound(const QString& label);
    [[nodiscard]] static QString upperBound(const QString& label);
    [[nodiscard]] static QString status();
    [[nodiscard]] static QString sort();
    [[nodiscard]] static QString stars();
    [[nodiscard]] static QString bpm();
    [[nodiscard]] static QString lengthSeconds();
    [[nodiscard]] static QString genre();
    [[nodiscard]] static QString language();
    [[nodiscard]] static QString currentDifficulty();
    [[nodiscard]] static QString selectDifficulty();
    [[nodiscard]] static QString length();
    [[nodiscard]] static QString previewDifficulty();
    [[nodiscard]] static QString analyseMania();
    [[nodiscard]] static QString viewSetOnOfficial();
    [[nodiscard]] static QString viewMapOnOfficial();
    [[nodiscard]] static QString mapMissing();
    [[nodiscard]] static QString retryDetail();
    [[nodiscard]] static QString allModes();
    [[nodiscard]] static QString placeholder();
    [[nodiscard]] static QString searchAgain();
    [[nodiscard]] static QString search();
    [[nodiscard]] static QString signInToSearch();
    [[nodiscard]] static QString connectAccount();
    [[nodiscard]] static QString cancelSearch();
    [[nodiscard]] static QString noResults();
    [[nodiscard]] static QString loadingMore();
    [[nodiscard]] static QString loadMore();
};

} // namespace osu::ui
