#pragma once

#include "ui/design/ThemePalette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The theme's pure functions for QML, as the singleton `Design`.
class DesignQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Design)
    QML_SINGLETON

public:
    explicit DesignQml(QObject* parent = nullptr);

    Q_INVOKABLE [[nodiscard]] design::ThemePalette paletteFor(
        bool dark, const QString& accent, const QString& customAccent) const;
    Q_INVOKABLE [[nodiscard]] design::ThemePalette defaultPalette() const;
    /// Colour texts in QML come from data, so an unreadable one gives an invalid colour
    /// instead of a failure.
    Q_INVOKABLE [[nodiscard]] QColor parseHexColor(const QString& text) const;
    Q_INVOKABLE [[nodiscard]] QColor ensureContrast(const QColor& color, const QColor& against, bool lighten) const;
    /// Oklab interpolation, `fraction` clamped to [0, 1].
    Q_INVOKABLE [[nodiscard]] QColor lerpColor(const QColor& from, const QColor& to, qreal fraction) const;
    /// The colour with its alpha replaced, as palette roles are used at partial strength.
    Q_INVOKABLE [[nodiscard]] QColor withAlpha(const QColor& color, qreal alpha) const;

    /// Local date and time texts of an instant in the device's zone.
    Q_INVOKABLE [[nodiscard]] QString formatDateTime(qint64 epochMillis) const;
    Q_INVOKABLE [[nodiscard]] QString formatMonthDayTime(qint64 epochMillis) const;
    Q_INVOKABLE [[nodiscard]] QString formatMonthDay(qint64 epochMillis) const;
};

} // namespace design
