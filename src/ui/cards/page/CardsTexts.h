#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace cards {

/// The fixed texts of the share card page's controls, as QML's singleton `CardsTexts`.
class CardsTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString searchChoices READ searchChoices CONSTANT FINAL)
    Q_PROPERTY(QString noMatches READ noMatches CONSTANT FINAL)
    Q_PROPERTY(QString collapseChoices READ collapseChoices CONSTANT FINAL)
    Q_PROPERTY(QString importingBackground READ importingBackground CONSTANT FINAL)
    Q_PROPERTY(QString chooseLocalBackground READ chooseLocalBackground CONSTANT FINAL)
    Q_PROPERTY(QString removeLocalImage READ removeLocalImage CONSTANT FINAL)
    Q_PROPERTY(QString useImportedBackground READ useImportedBackground CONSTANT FINAL)
    Q_PROPERTY(QString share READ share CONSTANT FINAL)
    Q_PROPERTY(QString saveToPictures READ saveToPictures CONSTANT FINAL)
    Q_PROPERTY(QString retry READ retry CONSTANT FINAL)
    Q_PROPERTY(QString smallerImage READ smallerImage CONSTANT FINAL)
    Q_PROPERTY(QString cardStyle READ cardStyle CONSTANT FINAL)

public:
    [[nodiscard]] static QString searchChoices();
    [[nodiscard]] static QString noMatches();
    [[nodiscard]] static QString collapseChoices();
    [[nodiscard]] static QString importingBackground();
    [[nodiscard]] static QString chooseLocalBackground();
    [[nodiscard]] static QString removeLocalImage();
    [[nodiscard]] static QString useImportedBackground();
    [[nodiscard]] static QString share();
    [[nodiscard]] static QString saveToPictures();
    [[nodiscard]] static QString retry();
    [[nodiscard]] static QString smallerImage();
    [[nodiscard]] static QString cardStyle();
    /// What the size line says while the card renders, and once it has: "<w> × <h> 像素 · PNG原图；…".
    [[nodiscard]] static QString preparingImage();
    [[nodiscard]] static QString imageSize(int width, int height);
    /// The local background's failures: an import (and one too large to hold), a read, a restore.
    [[nodiscard]] static QString importFailed();
    [[nodiscard]] static QString imageTooLarge();
    [[nodiscard]] static QString backgroundUnreadable();
    [[nodiscard]] static QString restoreFailed();
};

} // namespace cards
