#pragma once

#include "djmax/ui/chrome/TabBarGesture.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The glass tab bar's decisions for QML: which position is selected, where the capsule sits
/// while a mouse drag moves it, the drag's pull, and the tab a drag, a wheel turn or a key
/// chooses. The bar reports choices through select(); it never changes `selected` itself.
class GlassTabBarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(qreal barLength READ barLength WRITE setBarLength NOTIFY geometryChanged FINAL)
    /// [{value, label, icon}] in display order: the DJMAX room's five unless a room gives its own.
    Q_PROPERTY(QVariantList tabs READ tabs WRITE setTabs NOTIFY tabsChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedChanged FINAL)
    Q_PROPERTY(qreal tabExtent READ tabExtent NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool pressed READ pressed NOTIFY gestureChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY gestureChanged FINAL)
    /// The fractional position under the pointer while dragging; −1 otherwise.
    Q_PROPERTY(qreal dragPosition READ dragPosition NOTIFY gestureChanged FINAL)
    Q_PROPERTY(qreal stretch READ stretch NOTIFY gestureChanged FINAL)

public:
    explicit GlassTabBarController(QObject* parent = nullptr);

    [[nodiscard]] int selected() const { return selected_; }
    void setSelected(int value);
    [[nodiscard]] qreal barLength() const { return barLength_; }
    void setBarLength(qreal length);
    [[nodiscard]] QVariantList tabs() const { return tabs_; }
    /// Another room's tabs; a gesture in progress is dropped.
    void setTabs(const QVariantList& tabs);
    [[nodiscard]] int selectedIndex() const { return gesture_.selectedIndex(); }
    [[nodiscard]] qreal tabExtent() const { return gesture_.extent(); }
    [[nodiscard]] bool pressed() const { return gesture_.pressed(); }
    [[nodiscard]] bool dragging() const { return gesture_.dragging(); }
    [[nodiscard]] qreal dragPosition() const { return gesture_.dragPosition().value_or(-1.0F); }
    [[nodiscard]] qreal stretch() const { return gesture_.stretch(); }

    /// Pointer positions along and across the bar, in its own pixels.
    Q_INVOKABLE void press(qreal along, qreal across);
    Q_INVOKABLE void move(qreal along, qreal across, bool outside);
    Q_INVOKABLE void release();
    Q_INVOKABLE void cancel();
    /// A click on the tab at `position`: selects it, also when it is already selected.
    Q_INVOKABLE void click(int position);
    /// Left/Right and the wheel: the neighbouring tab, stopping at the ends.
    Q_INVOKABLE void step(int steps);

Q_SIGNALS:
    void tabsChanged();
    void selectedChanged();
    void geometryChanged();
    void gestureChanged();
    /// The user chose the tab `value`.
    void select(int value);
    /// The drag crossed into another tab.
    void tick();

private:
    [[nodiscard]] static QVariantList roomTabs();

    QVariantList tabs_ = roomTabs();
    int selected_ = 3;
    qreal barLength_ = 1;
    int ticks_ = 0;
    TabBarGesture gesture_;
};

} // namespace djmax::ui
