/*
 * Turns a tone number into a colour for the given palette. The static lookup holds the whole
 * mapping, and the invokable method forwards to it, so QML and C++ callers get the same colour.
 */
#include "account/ui/events/EventTones.h"

#include "account/events/EventTexts.h"

#include "ui/design/ThemePalette.h"

namespace account::ui::events {

EventTones::EventTones(QObject* parent)
    : QObject(parent)
{
}

QColor EventTones::colorOf(int tone, const design::ThemePalette& palette)
{
    using account::events::EventTone;
    switch (static_cast<EventTone>(tone)) {
    case EventTone::Accent:
        return palette.ink();
    case EventTone::Good:
        return palette.dark() ? QColor(0x5F, 0xD6, 0x8A) : QColor(0x1F, 0x8A, 0x4C);
    case EventTone::Warn:
        return palette.dark() ? QColor(0xFF, 0xC2, 0x66) : QColor(0xA2, 0x5F, 0x00);
    case EventTone::Bad:
        return palette.error();
    case EventTone::Muted:
        break;
    }
    // Reached by Muted and by numbers outside the enum, as the switch has no default.
    return palette.muted();
}

QColor EventTones::color(int tone, const design::ThemePalette& palette) const
{
    return colorOf(tone, palette);
}

} // namespace account::ui::events
