#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the beatmap preview and its fullscreen stage, for its QML as OsuPreviewTexts.
class OsuPreviewTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString inputLabel READ inputLabel CONSTANT FINAL)
    Q_PROPERTY(QString clearInput READ clearInput CONSTANT FINAL)
    Q_PROPERTY(QString fetching READ fetching CONSTANT FINAL)
    Q_PROPERTY(QString fetchAndPreview READ fetchAndPreview CONSTANT FINAL)
    Q_PROPERTY(QString importLocal READ importLocal CONSTANT FINAL)
    Q_PROPERTY(QString officialDownload READ officialDownload CONSTANT FINAL)
    Q_PROPERTY(QString cancel READ cancel CONSTANT FINAL)
    Q_PROPERTY(QString officialDownloadNote READ officialDownloadNote CONSTANT FINAL)
    Q_PROPERTY(QString playPosition READ playPosition CONSTANT FINAL)
    Q_PROPERTY(QString speedSettings READ speedSettings CONSTANT FINAL)
    Q_PROPERTY(QString speedTitle READ speedTitle CONSTANT FINAL)
    Q_PROPERTY(QString done READ done CONSTANT FINAL)
    Q_PROPERTY(QString chooseDifficulty READ chooseDifficulty CONSTANT FINAL)
    Q_PROPERTY(QString volume READ volume CONSTANT FINAL)
    Q_PROPERTY(QString skin READ skin CONSTANT FINAL)
    Q_PROPERTY(QString importSkin READ importSkin CONSTANT FINAL)
    Q_PROPERTY(QString restoreSkin READ restoreSkin CONSTANT FINAL)
    Q_PROPERTY(QString clearCache READ clearCache CONSTANT FINAL)
    Q_PROPERTY(QString clearCacheQuestion READ clearCacheQuestion CONSTANT FINAL)
    Q_PROPERTY(QString clearCacheText READ clearCacheText CONSTANT FINAL)
    Q_PROPERTY(QString clear READ clear CONSTANT FINAL)
    Q_PROPERTY(QString exitFullscreen READ exitFullscreen CONSTANT FINAL)
    Q_PROPERTY(QString stageTitle READ stageTitle CONSTANT FINAL)
    Q_PROPERTY(QString landscape READ landscape CONSTANT FINAL)
    Q_PROPERTY(QString portrait READ portrait CONSTANT FINAL)
    Q_PROPERTY(QString fullscreen READ fullscreen CONSTANT FINAL)
    Q_PROPERTY(QString pause READ pause CONSTANT FINAL)
    Q_PROPERTY(QString play READ play CONSTANT FINAL)
    Q_PROPERTY(QString playbackRate READ playbackRate CONSTANT FINAL)
    Q_PROPERTY(QString pitchWithRate READ pitchWithRate CONSTANT FINAL)
    Q_PROPERTY(QString retryRate READ retryRate CONSTANT FINAL)
    Q_PROPERTY(QString maniaSpeed READ maniaSpeed CONSTANT FINAL)
    Q_PROPERTY(QString speedRange READ speedRange CONSTANT FINAL)
    Q_PROPERTY(QString apply READ apply CONSTANT FINAL)
    Q_PROPERTY(QString defaultSpeed READ defaultSpeed CONSTANT FINAL)
    Q_PROPERTY(QString speedNote READ speedNote CONSTANT FINAL)

public:
    explicit OsuPreviewTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString inputLabel();
    [[nodiscard]] static QString clearInput();
    [[nodiscard]] static QString fetching();
    [[nodiscard]] static QString fetchAndPreview();
    [[nodiscard]] static QString importLocal();
    [[nodiscard]] static QString officialDownload();
    [[nodiscard]] static QString cancel();
    [[nodiscard]] static QString officialDownloadNote();
    [[nodiscard]] static QString playPosition();
    [[nodiscard]] static QString speedSettings();
    [[nodiscard]] static QString speedTitle();
    [[nodiscard]] static QString done();
    [[nodiscard]] static QString chooseDifficulty();
    [[nodiscard]] static QString volume();
    [[nodiscard]] static QString skin();
    [[nodiscard]] static QString importSkin();
    [[nodiscard]] static QString restoreSkin();
    [[nodiscard]] static QString clearCache();
    [[nodiscard]] static QString clearCacheQuestion();
    [[nodiscard]] static QString clearCacheText();
    [[nodiscard]] static QString clear();
    [[nodiscard]] static QString exitFullscreen();
    [[nodiscard]] static QString stageTitle();
    [[nodiscard]] static QString landscape();
    [[nodiscard]] static QString portrait();
    [[nodiscard]] static QString fullscreen();
    [[nodiscard]] static QString pause();
    [[nodiscard]] static QString play();
    [[nodiscard]] static QString playbackRate();
    [[nodiscard]] static QString pitchWithRate();
    [[nodiscard]] static QString retryRate();
    [[nodiscard]] static QString maniaSpeed();
    [[nodiscard]] static QString speedRange();
    [[nodiscard]] static QString apply();
    [[nodiscard]] static QString defaultSpeed();
    [[nodiscard]] static QString speedNote();
    [[nodiscard]] static QString targetDifficulty(const QString& label);
    [[nodiscard]] static QString autoplay(const QString& document);
    [[nodiscard]] static QString noChooser();
    [[nodiscard]] static QString noBrowser();
};

} // namespace osu::ui
