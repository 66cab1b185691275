#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the analysis tool, for its QML as OsuToolboxTexts.
class OsuToolboxTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fineRate READ fineRate CONSTANT FINAL)
    Q_PROPERTY(QString fineRateHint READ fineRateHint CONSTANT FINAL)
    Q_PROPERTY(QString restoreDefaults READ restoreDefaults CONSTANT FINAL)
    Q_PROPERTY(QString collapseDifficulties READ collapseDifficulties CONSTANT FINAL)
    Q_PROPERTY(QString expandDifficulties READ expandDifficulties CONSTANT FINAL)
    Q_PROPERTY(QString inputLabel READ inputLabel CONSTANT FINAL)
    Q_PROPERTY(QString inputPlaceholder READ inputPlaceholder CONSTANT FINAL)
    Q_PROPERTY(QString clearInput READ clearInput CONSTANT FINAL)
    Q_PROPERTY(QString importFiles READ importFiles CONSTANT FINAL)
    Q_PROPERTY(QString retry READ retry CONSTANT FINAL)
    Q_PROPERTY(QString closeNotice READ closeNotice CONSTANT FINAL)
    Q_PROPERTY(QString options READ options CONSTANT FINAL)
    Q_PROPERTY(QString expanded READ expanded CONSTANT FINAL)
    Q_PROPERTY(QString collapsed READ collapsed CONSTANT FINAL)

public:
    explicit OsuToolboxTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString fineRate();
    [[nodiscard]] static QString fineRateHint();
    [[nodiscard]] static QString restoreDefaults();
    [[nodiscard]] static QString collapseDifficulties();
    [[nodiscard]] static QString expandDifficulties();
    [[nodiscard]] static QString inputLabel();
    [[nodiscard]] static QString inputPlaceholder();
    [[nodiscard]] static QString clearInput();
    [[nodiscard]] static QString importFiles();
    [[nodiscard]] static QString retry();
    [[nodiscard]] static QString closeNotice();
    [[nodiscard]] static QString options();
    [[nodiscard]] static QString expanded();
    [[nodiscard]] static QString collapsed();
    /// The note under the input: where a bid is downloaded from.
    [[nodiscard]] static QString bidNote(const QString& siteHost);
    [[nodiscard]] static QString mapper(const QString& creator);
    [[nodiscard]] static QString currentDifficulty(const QString& name);
    /// The difficulty list's note: the source and how many mania difficulties it holds.
    [[nodiscard]] static QString difficultyCount(const QString& source, qsizetype count);
    [[nodiscard]] static QString downloadingFrom(const QString& siteHost);
    [[nodiscard]] static QString downloadingShort();
    [[nodiscard]] static QString analyse();
    [[nodiscard]] static QString selectDifficulty();
    [[nodiscard]] static QString introTitle();
    [[nodiscard]] static QString introInput();
    [[nodiscard]] static QString introImport();
    [[nodiscard]] static QString introResult();
    [[nodiscard]] static QString sample();
    [[nodiscard]] static QString credit();
    [[nodiscard]] static QString readingFile();
    [[nodiscard]] static QString analysing();
    [[nodiscard]] static QString noChooser();
    [[nodiscard]] static QString chosenFile();
    [[nodiscard]] static QString chooseTitle();
    [[nodiscard]] static QString original();
    [[nodiscard]] static QString algorithm();
    [[nodiscard]] static QString speed();
    [[nodiscard]] static QString rate();
    [[nodiscard]] static QString overallDifficulty();
    [[nodiscard]] static QString conversion();
    [[nodiscard]] static QString holdOff();
    [[nodiscard]] static QString invert();
    [[nodiscard]] static QString etterna();
    [[nodiscard]] static QString rerunNote();
    [[nodiscard]] static QString nextRunNote();
    [[nodiscard]] static QString beatmapFilter();
};

} // namespace osu::ui
