#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The soft light at the top of a page: a wide glow in the shown song's tone and a smaller one in
/// the key mode's colour, both clipped to the item. `top` anchors them; the page host moves it with
/// the list's scroll and animates the two colours.
class TopGlow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor tone READ tone WRITE setTone NOTIFY toneChanged FINAL)
    Q_PROPERTY(QColor mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(qreal top READ top WRITE setTop NOTIFY topChanged FINAL)

public:
    explicit TopGlow(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor tone() const { return tone_; }
    void setTone(const QColor& tone);
    [[nodiscard]] QColor mode() const { return mode_; }
    void setMode(const QColor& mode);
    [[nodiscard]] qreal top() const { return top_; }
    void setTop(qreal top);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void toneChanged();
    void modeChanged();
    void topChanged();

private:
    QColor tone_ { Qt::transparent };
    QColor mode_ { Qt::transparent };
    qreal top_ = 0;
};

} // namespace design
