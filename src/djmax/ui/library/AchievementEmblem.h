#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The PERFECT PLAY or MAX COMBO emblem, fitted and centred; with `rim` set, twelve copies tinted
/// #1B1240 and shifted 1.5 dp around it draw a dark edge, for light palettes.
class AchievementEmblem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool perfect READ perfect WRITE setPerfect NOTIFY changed FINAL)
    Q_PROPERTY(bool rim READ rim WRITE setRim NOTIFY changed FINAL)
    /// The emblem picture could be read.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)

public:
    explicit AchievementEmblem(QQuickItem* parent = nullptr);

    [[nodiscard]] bool perfect() const { return perfect_; }
    void setPerfect(bool perfect);
    [[nodiscard]] bool rim() const { return rim_; }
    void setRim(bool rim);
    [[nodiscard]] bool loaded() const { return !picture_.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    void load();

    bool perfect_ = false;
    bool rim_ = false;
    QImage picture_;
};

} // namespace djmax::ui
