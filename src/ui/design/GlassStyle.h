#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The colours of liquid glass for QML: the surface's tint for the theme and the frost setting,
/// the wash of a glass button's panel, the edge hairline and the drop shadow.
class GlassStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed FINAL)
    Q_PROPERTY(bool frost READ frost WRITE setFrost NOTIFY changed FINAL)
    /// The theme's panel colour, which a surface without refraction is made of.
    Q_PROPERTY(QColor panel READ panel WRITE setPanel NOTIFY changed FINAL)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed FINAL)
    /// The surface in place of the tinted refraction where nothing refracts: the panel colour,
    /// nearly opaque.
    Q_PROPERTY(QColor plainSurface READ plainSurface NOTIFY changed FINAL)
    /// The strength of a glass button's panel colour.
    Q_PROPERTY(qreal buttonPanelAlpha READ buttonPanelAlpha NOTIFY changed FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT FINAL)
    Q_PROPERTY(qreal highlightWidth READ highlightWidth CONSTANT FINAL)
    Q_PROPERTY(qreal highlightOpacity READ highlightOpacity CONSTANT FINAL)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT FINAL)
    /// The theme's muted, ink and text colours, which texts on the glass are drawn in.
    Q_PROPERTY(QColor muted READ muted WRITE setMuted NOTIFY changed FINAL)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed FINAL)
    Q_PROPERTY(QColor text READ text WRITE setText NOTIFY changed FINAL)
    /// The refracted backdrop's relative luminance is lifted to at least backdropFloor and dimmed
    /// to at most backdropCeiling, so those texts stay readable over any content.
    Q_PROPERTY(qreal backdropFloor READ backdropFloor NOTIFY changed FINAL)
    Q_PROPERTY(qreal backdropCeiling READ backdropCeiling NOTIFY changed FINAL)

public:
    explicit GlassStyle(QObject* parent = nullptr);

    [[nodiscard]] bool dark() const { return dark_; }
    void setDark(bool dark);
    [[nodiscard]] bool frost() const { return frost_; }
    void setFrost(bool frost);

    [[nodiscard]] QColor panel() const { return panel_; }
    void setPanel(const QColor& panel);

    [[nodiscard]] QColor tint() const;
    [[nodiscard]] QColor plainSurface() const;
    [[nodiscard]] qreal buttonPanelAlpha() const;
    [[nodiscard]] QColor highlightColor() const;
    [[nodiscard]] qreal highlightWidth() const;
    [[nodiscard]] qreal highlightOpacity() const;
    [[nodiscard]] QColor shadowColor() const;
    [[nodiscard]] QColor muted() const { return muted_; }
    void setMuted(const QColor& muted);
    [[nodiscard]] QColor ink() const { return ink_; }
    void setInk(const QColor& ink);
    [[nodiscard]] QColor text() const { return text_; }
    void setText(const QColor& text);
    [[nodiscard]] qreal backdropFloor() const;
    [[nodiscard]] qreal backdropCeiling() const;

Q_SIGNALS:
    void changed();

private:
    bool dark_ = true;
    bool frost_ = false;
    QColor panel_ { 0x14, 0x14, 0x14 };
    QColor muted_ { 0xAD, 0xB9, 0xCF };
    QColor ink_ { 0xD8, 0xDF, 0xEC };
    QColor text_ { 0xF2, 0xF6, 0xFF };
};

} // namespace design
