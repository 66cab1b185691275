#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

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
};

} // namespace djmax::ui
