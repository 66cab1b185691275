#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace djmax::ui {

/// The fixed texts of the B100 export page, as QML's singleton `B100Texts`.
class B100Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString zoomIn READ zoomIn CONSTANT FINAL)
    Q_PROPERTY(QString zoomOut READ zoomOut CONSTANT FINAL)
    Q_PROPERTY(QString fitWidth READ fitWidth CONSTANT FINAL)
    Q_PROPERTY(QString actualPixels READ actualPixels CONSTANT FINAL)
    Q_PROPERTY(QString routeNote READ routeNote CONSTANT FINAL)
    Q_PROPERTY(QString fetchingScores READ fetchingScores CONSTANT FINAL)
    Q_PROPERTY(QString fetchModeScores READ fetchModeScores CONSTANT FINAL)
    Q_PROPERTY(QString white READ white CONSTANT FINAL)
    Q_PROPERTY(QString black READ black CONSTANT FINAL)
    Q_PROPERTY(QString fullResolution READ fullResolution CONSTANT FINAL)
    Q_PROPERTY(QString classicRounded READ classicRounded CONSTANT FINAL)
    Q_PROPERTY(QString compactSquare READ compactSquare CONSTANT FINAL)
    Q_PROPERTY(QString redraw READ redraw CONSTANT FINAL)
    Q_PROPERTY(QString share READ share CONSTANT FINAL)
    Q_PROPERTY(QString saveToPictures READ saveToPictures CONSTANT FINAL)
    Q_PROPERTY(QString retry READ retry CONSTANT FINAL)
    Q_PROPERTY(QString smallerImage READ smallerImage CONSTANT FINAL)

public:
    [[nodiscard]] static QString zoomIn();
    [[nodiscard]] static QString zoomOut();
    [[nodiscard]] static QString fitWidth();
    [[nodiscard]] static QString actualPixels();
    [[nodiscard]] static QString routeNote();
    [[nodiscard]] static QString fetchingScores();
    [[nodiscard]] static QString fetchModeScores();
    [[nodiscard]] static QString white();
    [[nodiscard]] static QString black();
    [[nodiscard]] static QString fullResolution();
    [[nodiscard]] static QString classicRounded();
    [[nodiscard]] static QString compactSquare();
    [[nodiscard]] static QString redraw();
    [[nodiscard]] static QString share();
    [[nodiscard]] static QString saveToPictures();
    [[nodiscard]] static QString retry();
    [[nodiscard]] static QString smallerImage();
    /// Why the records cannot make a board: no snapshot of the mode, a record lacking its NEW flag or DJ POWER, both
    /// halves empty.
    [[nodiscard]] static QString noModeRecords();
    [[nodiscard]] static QString incompleteGroups();
    [[nodiscard]] static QString nothingToDraw();
    /// How a failed generation reads: in general, past its time limit, on a memory budget too small, on a failed
    /// allocation.
    [[nodiscard]] static QString generationFailed();
    [[nodiscard]] static QString generationTimedOut();
    [[nodiscard]] static QString memoryBudgetShort();
    [[nodiscard]] static QString allocationFailed();
    /// A failed re-query of the records.
    [[nodiscard]] static QString requeryFailed();
    /// A failed write of the stored style.
    [[nodiscard]] static QString styleSaveFailed();
    /// A preview region that could not be decoded, and one out of memory.
    [[nodiscard]] static QString previewUnavailable();
    [[nodiscard]] static QString previewOutOfMemory();
    /// The pack of an entry that names none.
    [[nodiscard]] static QString unknownPack();
    /// The words of the footer's run and of the statistics.
    [[nodiscard]] static QString subtotal();
    [[nodiscard]] static QString entryLine();
    [[nodiscard]] static QString basicSubtotal();
    [[nodiscard]] static QString freshSubtotal();
    [[nodiscard]] static QString averageRate();
    /// The progress row before a run reports its step.
    [[nodiscard]] static QString generating();
    /// The name of the first preview region, which stands for the whole image.
    [[nodiscard]] static QString wholeImage();
    /// The avatar placeholder's letter of a player without a name.
    [[nodiscard]] static QString avatarFallback();
    /// The mark of an image drawn from the demo data.
    [[nodiscard]] static QString demoData();
    /// "曲目 <number>": a song missing from the catalog.
    [[nodiscard]] static std::string songNumber(const std::string& number);
    /// The note under the image: its size in pixels and how to look at it.
    [[nodiscard]] static QString imageSize(int width, int height);
    /// A run's steps: the pictures, the tiles, then "正在生成高清图片 <percent>%".
    [[nodiscard]] static std::string preparingArtwork();
    [[nodiscard]] static std::string renderingTiles();
    [[nodiscard]] static std::string renderingPercent(int percent);
    /// The status while the records are queried again.
    [[nodiscard]] static std::string requerying();
    /// A re-query that could not run on a board no longer there.
    [[nodiscard]] static std::string returnToScores();
    /// "<why>；已保留原成绩图": a re-query that failed while the image stays on show.
    [[nodiscard]] static std::string imageKeptAfter(const std::string& why);
    /// What a failed generation adds while the earlier image stays on show.
    [[nodiscard]] static std::string imageKept();
    /// A generation asked of a mode without records.
    [[nodiscard]] static std::string noModeScores();
};

} // namespace djmax::ui
