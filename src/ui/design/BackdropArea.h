#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickItem;

namespace design {

/// The part of a backdrop that an item lies over, in the backdrop's coordinates, kept current as
/// either of them or anything above them moves or resizes. A glass surface samples its backdrop
/// there; a mapping taken once in a binding would go stale as soon as a layout moved the glass.
class BackdropArea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged FINAL)
    Q_PROPERTY(QQuickItem* backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged FINAL)
    /// The item's bounds in the backdrop's coordinates; empty while either is missing.
    Q_PROPERTY(QRectF rect READ rect NOTIFY rectChanged FINAL)

public:
    explicit BackdropArea(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);
    [[nodiscard]] QQuickItem* backdrop() const { return backdrop_; }
    void setBackdrop(QQuickItem* backdrop);
    [[nodiscard]] QRectF rect() const { return rect_; }

Q_SIGNALS:
    void itemChanged();
    void backdropChanged();
    void rectChanged();

private:
    /// Follows the geometry of both items and of every item above them.
    void follow();
    void measure();

    QPointer<QQuickItem> item_;
    QPointer<QQuickItem> backdrop_;
    std::vector<QMetaObject::Connection> watched_;
    QRectF rect_;
};

} // namespace design
