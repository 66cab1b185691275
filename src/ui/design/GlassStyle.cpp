#include "ui/design/GlassStyle.h"

#include "ui/design/QtColor.h"
#include "ui/motion/GlassLook.h"

namespace design {

GlassStyle::GlassStyle(QObject* parent)
    : QObject(parent)
{
}

void GlassStyle::setDark(bool dark)
{
    if (dark != dark_) {
        dark_ = dark;
        Q_EMIT changed();
    }
}

void GlassStyle::setFrost(bool frost)
{
    if (frost != frost_) {
        frost_ = frost;
        Q_EMIT changed();
    }
}

void GlassStyle::setPanel(const QColor& panel)
{
    if (panel != panel_) {
        panel_ = panel;
        Q_EMIT changed();
    }
}

QColor GlassStyle::plainSurface() const
{
    QColor surface = panel_;
    surface.setAlphaF(motion::GlassLook::plainSurfaceAlpha(dark_));
    return surface;
}

QColor GlassStyle::tint() const
{
    return toQColor(motion::GlassLook::tint(dark_, frost_));
}

qreal GlassStyle::buttonPanelAlpha() const
{
    return motion::GlassLook::buttonPanelAlpha(frost_);
}

QColor GlassStyle::highlightColor() const
{
    return toQColor(motion::GlassLook::kHighlightColor);
}

qreal GlassStyle::highlightWidth() const
{
    return motion::GlassLook::kHighlightWidthDp;
}

qreal GlassStyle::highlightOpacity() const
{
    return motion::GlassLook::kHighlightOpacity;
}

QColor GlassStyle::shadowColor() const
{
    return toQColor(motion::kBlack.withAlpha(motion::GlassLook::kShadowAlpha));
}

void GlassStyle::setMuted(const QColor& muted)
{
    if (muted != muted_) {
        muted_ = muted;
        Q_EMIT changed();
    }
}

void GlassStyle::setInk(const QColor& ink)
{
    if (ink != ink_) {
        ink_ = ink;
        Q_EMIT changed();
    }
}

void GlassStyle::setText(const QColor& text)
{
    if (text != text_) {
        text_ = text;
        Q_EMIT changed();
    }
}

qreal GlassStyle::backdropFloor() const
{
    return dark_ ? 0.0
                 : motion::GlassLook::backdropLimit(false, fromQColor(muted_), fromQColor(ink_), fromQColor(text_));
}

qreal GlassStyle::backdropCeiling() const
{
    return dark_ ? motion::GlassLook::backdropLimit(true, fromQColor(muted_), fromQColor(ink_), fromQColor(text_))
                 : 1.0;
}

} // namespace design
