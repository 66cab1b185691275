#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace djmax::ui {

/// A chart's level as 15 star pictures across the item's width, lit up to the level in
/// groups of five (the SC difficulty has its own pictures). Stars are 16 dp apart, or closer
/// so that the last ends at the right edge of a narrow strip.
class StarStripPaint : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged FINAL)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged FINAL)
    /// "MX 等级 12，满级15", for assistive technology.
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged FINAL)

public:
    explicit StarStripPaint(QQuickItem* parent = nullptr);

    [[nodiscard]] QString code() const { return code_; }
    void setCode(const QString& code);
    [[nodiscard]] int level() const { return level_; }
    void setLevel(int level);
    [[nodiscard]] QString description() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void codeChanged();
    void levelChanged();
    void descriptionChanged();

private:
    QString code_;
    int level_ = 0;
    std::array<QImage, 4> images_;
};

} // namespace djmax::ui
