#pragma once

#include "ui/design/ThemePalette.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace account::ui::events {

/// The colours of the events screen's tones (EventTone, by its number) in a palette: Accent the
/// palette's ink, Good and Warn their own greens and ambers per light and dark, Bad the palette's
/// error colour, Muted its muted text. QML singleton `EventTones`.
class EventTones : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit EventTones(QObject* parent = nullptr);

    [[nodiscard]] static QColor colorOf(int tone, const design::ThemePalette& palette);
    Q_INVOKABLE QColor color(int tone, const design::ThemePalette& palette) const;
};

} // namespace account::ui::events
