#include "ui/design/RoomBack.h"

#include "ui/design/AttachedParent.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

namespace design {

RoomBack::RoomBack(QObject* owner)
    : QObject(owner)
    , owner_(owner)
{
    if (auto* item = qobject_cast<QQuickItem*>(owner)) {
        connect(item, &QQuickItem::parentChanged, this, &RoomBack::resolveParent);
    } else if (owner->inherits("QQuickPopup")) {
        connect(owner, SIGNAL(parentChanged()), this, SLOT(resolveParent()));
    }
    resolveParent();
}

RoomBack* RoomBack::qmlAttachedProperties(QObject* owner)
{
    return new RoomBack(owner);
}

RoomBack* RoomBack::of(QObject* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    // The function QML registers for the attached type, so C++ and QML share one object per owner.
    const auto attach = reinterpret_cast<QQmlAttachedPropertiesFunc>(&RoomBack::qmlAttachedProperties);
    return qobject_cast<RoomBack*>(qmlAttachedPropertiesObject(object, attach, true));
}

void RoomBack::inherit()
{
    const bool next = own_.value_or(parent_ ? parent_->value_ : true);
    if (next != value_) {
        value_ = next;
        Q_EMIT allowedChanged();
    }
}

void RoomBack::resolveParent()
{
    QObject* above = attachedParentOf(owner_);
    RoomBack* next = above == nullptr ? nullptr : of(above);
    if (next != parent_) {
        if (parent_) {
            disconnect(parent_, nullptr, this, nullptr);
        }
        parent_ = next;
        if (next != nullptr) {
            connect(next, &RoomBack::allowedChanged, this, &RoomBack::inherit);
        }
    }
    inherit();
}

void RoomBack::setAllowed(bool allowed)
{
    own_ = allowed;
    inherit();
}

void RoomBack::resetAllowed()
{
    own_.reset();
    inherit();
}

} // namespace design
