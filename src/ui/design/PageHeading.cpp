#include "ui/design/PageHeading.h"

#include "ui/design/AttachedParent.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace design {

PageHeading::PageHeading(QObject* owner)
    : QObject(owner)
    , owner_(owner)
{
    if (auto* item = qobject_cast<QQuickItem*>(owner)) {
        connect(item, &QQuickItem::parentChanged, this, &PageHeading::resolveParent);
    } else if (owner->inherits("QQuickPopup")) {
        connect(owner, SIGNAL(parentChanged()), this, SLOT(resolveParent()));
    }
    resolveParent();
}

PageHeading* PageHeading::qmlAttachedProperties(QObject* owner)
{
    return new PageHeading(owner);
}

PageHeading* PageHeading::of(QObject* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    // The function QML registers for the attached type, so C++ and QML share one object per owner.
    const auto attach = reinterpret_cast<QQmlAttachedPropertiesFunc>(&PageHeading::qmlAttachedProperties);
    return qobject_cast<PageHeading*>(qmlAttachedPropertiesObject(object, attach, true));
}

void PageHeading::inherit()
{
    QQmlComponent* next = own_ ? own_->data() : (parent_ ? parent_->header() : nullptr);
    if (next != header_) {
        header_ = next;
        Q_EMIT headerChanged();
    }
}

void PageHeading::resolveParent()
{
    QObject* above = attachedParentOf(owner_);
    PageHeading* next = above == nullptr ? nullptr : of(above);
    if (next != parent_) {
        if (parent_) {
            disconnect(parent_, nullptr, this, nullptr);
        }
        parent_ = next;
        if (next != nullptr) {
            connect(next, &PageHeading::headerChanged, this, &PageHeading::inherit);
        }
    }
    inherit();
}

void PageHeading::setHeader(QQmlComponent* header)
{
    own_ = QPointer<QQmlComponent>(header);
    inherit();
}

void PageHeading::resetHeader()
{
    own_.reset();
    inherit();
}

} // namespace design
