#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the score and beatmap presentation, for its QML as OsuPresentationTexts.
class OsuPresentationTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString artworkDescription READ artworkDescription CONSTANT FINAL)
    Q_PROPERTY(QString saveAction READ saveAction CONSTANT FINAL)
    Q_PROPERTY(QString saveQuestionTitle READ saveQuestionTitle CONSTANT FINAL)
    Q_PROPERTY(QString saveQuestionText READ saveQuestionText CONSTANT FINAL)
    Q_PROPERTY(QString saveConfirm READ saveConfirm CONSTANT FINAL)
    Q_PROPERTY(QString saveDismiss READ saveDismiss CONSTANT FINAL)
    Q_PROPERTY(QString saveResultTitle READ saveResultTitle CONSTANT FINAL)
    Q_PROPERTY(QString saveResultButton READ saveResultButton CONSTANT FINAL)
    Q_PROPERTY(QString retryArtwork READ retryArtwork CONSTANT FINAL)

public:
    explicit OsuPresentationTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString artworkDescription();
    [[nodiscard]] static QString saveAction();
    [[nodiscard]] static QString saveQuestionTitle();
    [[nodiscard]] static QString saveQuestionText();
    [[nodiscard]] static QString saveConfirm();
    [[nodiscard]] static QString saveDismiss();
    [[nodiscard]] static QString saveResultTitle();
    [[nodiscard]] static QString saveResultButton();
    [[nodiscard]] static QString retryArtwork();
    [[nodiscard]] static QString mapper(const QString& creator);
    [[nodiscard]] static QString performance();
    [[nodiscard]] static QString accuracy();
    [[nodiscard]] static QString maxCombo();
    [[nodiscard]] static QString artworkSaved();
    [[nodiscard]] static QString artworkWriteFailed();
    [[nodiscard]] static QString artworkSaveFailed();
};

} // namespace osu::ui
