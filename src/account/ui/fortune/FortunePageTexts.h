#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace account::ui {

/// The daily fortune's fixed labels for QML, as the singleton `FortunePageTexts`.
class FortunePageTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString songOfTheDay READ songOfTheDay CONSTANT FINAL)
    Q_PROPERTY(QString artworkUnavailable READ artworkUnavailable CONSTANT FINAL)
    Q_PROPERTY(QString luck READ luck CONSTANT FINAL)
    Q_PROPERTY(QString noSongToOpen READ noSongToOpen CONSTANT FINAL)
    Q_PROPERTY(QString disclaimer READ disclaimer CONSTANT FINAL)
    Q_PROPERTY(QString good READ good CONSTANT FINAL)
    Q_PROPERTY(QString avoid READ avoid CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString reveal READ reveal CONSTANT FINAL)
    Q_PROPERTY(QString sealHeading READ sealHeading CONSTANT FINAL)
    Q_PROPERTY(QString sealLine READ sealLine CONSTANT FINAL)
    Q_PROPERTY(QString close READ close CONSTANT FINAL)
    Q_PROPERTY(QString retry READ retry CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString songOfTheDay();
    [[nodiscard]] static QString artworkUnavailable();
    [[nodiscard]] static QString luck();
    [[nodiscard]] static QString noSongToOpen();
    [[nodiscard]] static QString disclaimer();
    [[nodiscard]] static QString good();
    [[nodiscard]] static QString avoid();
    [[nodiscard]] static QString title();
    [[nodiscard]] static QString reveal();
    [[nodiscard]] static QString sealHeading();
    [[nodiscard]] static QString sealLine();
    [[nodiscard]] static QString close();
    [[nodiscard]] static QString retry();

    // Texts the C++ side sets itself.
    [[nodiscard]] static QString waiting();

    // Labels the fortune card's controller hands to QML.
    [[nodiscard]] static QString revealing();
    /// The card's name for assistive tools: "今日运势：<grade>，幸运值 <luck> / 100".
    [[nodiscard]] static QString fortuneName(const QString& grade, int luck);
    /// The card's description for assistive tools: the status, the good and the bad items, the line.
    [[nodiscard]] static QString fortuneDescription(
        const QString& status, const QStringList& good, const QStringList& avoid, const QString& line);
    /// "今日曲目：<title>".
    [[nodiscard]] static QString trackToday(const QString& title);
};

} // namespace account::ui
