#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The caption of a key-mode chip ("6B"): heavy white text with a dark navy outline and a
/// soft drop shadow, readable on any picture. 25 dp, so it keeps its size whatever the font
/// scale. Drawn centred in the item.
class ModeLabel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)

public:
    static constexpr qreal kSizeDp = 25;
    static constexpr qreal kLetterSpacingDp = -0.4;
    static constexpr qreal kOutlineDp = 3.2;
    static constexpr qreal kShadowOffsetDp = 1.5;
    static constexpr qreal kShadowBlurDp = 3;

    explicit ModeLabel(QQuickItem* parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();

private:
    QString text_;
};

} // namespace djmax::ui
