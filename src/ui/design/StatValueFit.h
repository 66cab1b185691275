#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The font size of a statistic's bold value: 20 sp when it fits its width, else one size
/// smaller at a time down to 12 sp. Only at 12 sp is a value still too wide cut with an
/// ellipsis; above it, it is clipped.
class StatValueFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY fontSizeChanged FINAL)
    Q_PROPERTY(bool ellipsis READ ellipsis NOTIFY fontSizeChanged FINAL)

public:
    static constexpr int kLargestSp = 20;
    static constexpr int kSmallestSp = 12;

    explicit StatValueFit(QObject* parent = nullptr);

    [[nodiscard]] QString text() const { return text_; }
    void setText(const QString& text);
    [[nodiscard]] QString family() const { return family_; }
    void setFamily(const QString& family);
    [[nodiscard]] qreal availableWidth() const { return availableWidth_; }
    void setAvailableWidth(qreal width);
    [[nodiscard]] int fontSize() const { return fontSize_; }
    [[nodiscard]] bool ellipsis() const { return fontSize_ <= kSmallestSp; }

Q_SIGNALS:
    void inputsChanged();
    void fontSizeChanged();

private:
    void refit();

    QString text_;
    QString family_;
    qreal availableWidth_ = 0;
    int fontSize_ = kLargestSp;
};

} // namespace design
