#include "ui/design/SystemBarsEffect.h"

#include "ui/design/Palette.h"
#include "ui/design/PlatformUi.h"
#include "ui/design/QtColor.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace design {

SystemBarsEffect::SystemBarsEffect(QObject* parent)
    : QObject(parent)
{
}

void SystemBarsEffect::setMode(const QString& mode)
{
    if (mode_ == mode) {
        return;
    }
    mode_ = mode;
    Q_EMIT modeChanged();
    applyNow();
}

void SystemBarsEffect::componentComplete()
{
    complete_ = true;
    if (QQmlEngine* engine = qmlEngine(this)) {
        platform_ = PlatformUi::of(*engine);
        connect(platform_, &PlatformUi::systemDarkChanged, this, &SystemBarsEffect::applyNow);
    }
    applyNow();
}

SystemBarsEffect::InterfaceStyle SystemBarsEffect::styleFor(const QString& mode)
{
    if (mode == QStringLiteral("dark")) {
        return InterfaceStyle::Dark;
    }
    if (mode == QStringLiteral("light")) {
        return InterfaceStyle::Light;
    }
    return InterfaceStyle::Unspecified;
}

QPalette SystemBarsEffect::paletteFor(bool dark)
{
    const Palette theme = design::paletteFor(dark, "silver", "");
    QPalette palette;
    palette.setColor(QPalette::Window, toQColor(theme.bg));
    palette.setColor(QPalette::WindowText, toQColor(theme.text));
    palette.setColor(QPalette::Base, toQColor(theme.panel));
    palette.setColor(QPalette::AlternateBase, toQColor(theme.bg));
    palette.setColor(QPalette::Text, toQColor(theme.text));
    palette.setColor(QPalette::PlaceholderText, toQColor(theme.muted));
    palette.setColor(QPalette::Button, toQColor(theme.panel));
    palette.setColor(QPalette::ButtonText, toQColor(theme.text));
    palette.setColor(QPalette::BrightText, toQColor(theme.ink));
    palette.setColor(QPalette::Highlight, toQColor(theme.accent));
    palette.setColor(QPalette::HighlightedText, toQColor(kOnAccent));
    palette.setColor(QPalette::Link, toQColor(theme.ink));
    palette.setColor(QPalette::ToolTipBase, toQColor(theme.panel));
    palette.setColor(QPalette::ToolTipText, toQColor(theme.text));
    palette.setColor(QPalette::Mid, toQColor(theme.line));
    palette.setColor(QPalette::Dark, toQColor(theme.line));
    palette.setColor(QPalette::Light, toQColor(theme.panel));
    palette.setColor(QPalette::Disabled, QPalette::Text, toQColor(theme.muted));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, toQColor(theme.muted));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, toQColor(theme.muted));
    return palette;
}

bool SystemBarsEffect::apply(InterfaceStyle style, bool systemDark)
{
    const bool dark = style == InterfaceStyle::Dark || (style == InterfaceStyle::Unspecified && systemDark);
    const QPalette wanted = paletteFor(dark);
    if (QGuiApplication::palette() == wanted) {
        return false;
    }
    QGuiApplication::setPalette(wanted);
    return true;
}

void SystemBarsEffect::applyNow()
{
    if (complete_) {
        apply(styleFor(mode_), platform_ != nullptr && platform_->systemDark());
    }
}

} // namespace design
