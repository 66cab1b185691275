#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

/// The fixed texts of the analysis result card, for its C++ facts and item builders.
class OsuCardTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OsuCardTexts(QObject* parent = nullptr);

    /// The difficulty level's spoken name, "难度档位 N/5".
    [[nodiscard]] static QString levelDescription(int level);
    [[nodiscard]] static QString graphPeak(const QString& peak);
    [[nodiscard]] static QString graphDescription(const QString& peak);
    [[nodiscard]] static QString unsupportedKeys(int keys);
    [[nodiscard]] static QString etternaFailed(const QString& error);
    [[nodiscard]] static QString etternaVersion(const QString& version);
    [[nodiscard]] static QString etternaFallback(const QString& reason);
    [[nodiscard]] static QString algorithm(const QString& name);
    /// How long the analysis took, "· 用时 1.2 s", from its seconds already formatted.
    [[nodiscard]] static QString elapsed(const QString& seconds);
    [[nodiscard]] static QString patternTitle();
    [[nodiscard]] static QString noPattern();
    [[nodiscard]] static QString graphTitle();
    [[nodiscard]] static QString untitled();
    [[nodiscard]] static QString noEtterna();
    [[nodiscard]] static QString junkNote();
    [[nodiscard]] static QString junkNotice();
    [[nodiscard]] static QString mixedChosen();
};

} // namespace osu::ui
