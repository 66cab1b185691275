#pragma once

#include "ui/design/Palette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// A Palette as QML reads it: `Theme.palette.bg` and so on.
class ThemePalette {
    Q_GADGET
    QML_VALUE_TYPE(themePalette)
    Q_PROPERTY(bool dark READ dark CONSTANT FINAL)
    Q_PROPERTY(QColor bg READ bg CONSTANT FINAL)
    Q_PROPERTY(QColor panel READ panel CONSTANT FINAL)
    Q_PROPERTY(QColor text READ text CONSTANT FINAL)
    Q_PROPERTY(QColor muted READ muted CONSTANT FINAL)
    Q_PROPERTY(QColor line READ line CONSTANT FINAL)
    Q_PROPERTY(QColor accent READ accent CONSTANT FINAL)
    Q_PROPERTY(QColor ink READ ink CONSTANT FINAL)
    /// Text and icons on a full-strength accent or difficulty fill: dark navy on both themes.
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT FINAL)
    /// Error texts and the outline of invalid input.
    Q_PROPERTY(QColor error READ error CONSTANT FINAL)

public:
    /// The default palette, silver on the dark theme.
    ThemePalette();
    explicit ThemePalette(const Palette& palette);

    [[nodiscard]] const Palette& palette() const { return palette_; }
    [[nodiscard]] bool dark() const { return palette_.dark; }
    [[nodiscard]] QColor bg() const;
    [[nodiscard]] QColor panel() const;
    [[nodiscard]] QColor text() const;
    [[nodiscard]] QColor muted() const;
    [[nodiscard]] QColor line() const;
    [[nodiscard]] QColor accent() const;
    [[nodiscard]] QColor ink() const;
    [[nodiscard]] QColor onAccent() const;
    [[nodiscard]] QColor error() const;

    Q_INVOKABLE [[nodiscard]] QString toString() const;

    friend bool operator==(const ThemePalette&, const ThemePalette&) = default;

private:
    Palette palette_;
};

} // namespace design
