#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed labels of the analysis history page, for its QML as OsuHistoryTexts.
class OsuHistoryTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString clearQuestion READ clearQuestion CONSTANT FINAL)
    Q_PROPERTY(QString cancel READ cancel CONSTANT FINAL)
    Q_PROPERTY(QString clear READ clear CONSTANT FINAL)
    Q_PROPERTY(QString clearHistory READ clearHistory CONSTANT FINAL)

public:
    explicit OsuHistoryTexts(QObject* parent = nullptr);

    [[nodiscard]] static QString clearQuestion();
    [[nodiscard]] static QString cancel();
    [[nodiscard]] static QString clear();
    [[nodiscard]] static QString clearHistory();
    /// The clear dialog's warning: how many records go.
    [[nodiscard]] static QString clearWarning(qsizetype count);
    /// The summary's heading: how many of the hundred kept are shown.
    [[nodiscard]] static QString summaryHeading(int count);
    [[nodiscard]] static QString untitled();
    [[nodiscard]] static QString summaryNote();
    [[nodiscard]] static QString empty();
};

} // namespace osu::ui
