#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// One line of text whose glyphs are painted with the flowing gradient of FlowBrush: the
/// colours repeat every `flowWidth` pixels along a gentle diagonal and slide by one period as
/// `phase` runs from 0 to 1. Its implicit size is the text's.
class FlowText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged FINAL)
    Q_PROPERTY(qreal phase READ phase WRITE setPhase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(qreal flowWidth READ flowWidth WRITE setFlowWidth NOTIFY flowWidthChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)

public:
    explicit FlowText(QQuickItem* parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    [[nodiscard]] QList<QColor> colors() const { return colors_; }
    void setColors(const QList<QColor>& colors);
    [[nodiscard]] qreal phase() const { return phase_; }
    void setPhase(qreal phase);
    [[nodiscard]] qreal flowWidth() const { return flowWidth_; }
    void setFlowWidth(qreal flowWidth);
    [[nodiscard]] QFont font() const { return font_; }
    void setFont(const QFont& font);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void textChanged();
    void colorsChanged();
    void phaseChanged();
    void flowWidthChanged();
    void fontChanged();

private:
    void relayout();

    QString text_;
    QList<QColor> colors_;
    qreal phase_ = 0;
    qreal flowWidth_ = 220;
    QFont font_;
};

} // namespace design
