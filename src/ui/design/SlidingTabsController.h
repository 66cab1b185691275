#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace design {

/// The decisions of a segmented control for QML: which of `options` (objects with a `value`, a
/// `label` and a `sub` that may be null) is `selected`, how wide each segment of `width` is, how
/// tall the control stands, and where the sliding indicator and its colour are at a position.
class SlidingTabsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY layoutChanged FINAL)
    Q_PROPERTY(QVariant selected READ selected WRITE setSelected NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY layoutChanged FINAL)
    /// The position of the option whose value equals `selected`, or −1.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY layoutChanged FINAL)
    /// The number of segments drawn: one per option, at least one.
    Q_PROPERTY(int segments READ segments NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal segmentWidth READ segmentWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(qreal gap READ gap CONSTANT FINAL)
    /// Taller when any option has a sub-label.
    Q_PROPERTY(qreal height READ height NOTIFY layoutChanged FINAL)

public:
    explicit SlidingTabsController(QObject* parent = nullptr);

    [[nodiscard]] QVariantList options() const { return options_; }
    void setOptions(const QVariantList& options);
    [[nodiscard]] QVariant selected() const { return selected_; }
    void setSelected(const QVariant& selected);
    [[nodiscard]] qreal width() const { return width_; }
    void setWidth(qreal width);

    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] int segments() const;
    [[nodiscard]] qreal segmentWidth() const;
    [[nodiscard]] qreal gap() const;
    [[nodiscard]] qreal height() const;

    /// The indicator's offset at a fractional tab position.
    Q_INVOKABLE [[nodiscard]] qreal indicatorX(qreal position) const;
    /// How far tab `index` is covered by the indicator at `position`, 0 to 1.
    Q_INVOKABLE [[nodiscard]] qreal coverage(qreal position, int index) const;
    /// A label's colour: `base` turning into the navy on the accent as `coverage` grows.
    Q_INVOKABLE [[nodiscard]] QColor labelColor(const QColor& base, qreal coverage) const;

Q_SIGNALS:
    void layoutChanged();

private:
    QVariantList options_;
    QVariant selected_;
    qreal width_ = 0;
};

} // namespace design
