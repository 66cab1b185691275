#include "ui/design/PageInsets.h"

#include "ui/design/AttachedParent.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

#include <algorithm>

namespace design {

PageInsets::PageInsets(QObject* owner)
    : QObject(owner)
    , owner_(owner)
    , item_(qobject_cast<QQuickItem*>(owner))
{
    if (item_ != nullptr) {
        connect(item_, &QQuickItem::parentChanged, this, &PageInsets::resolveParent);
        connect(item_, &QQuickItem::widthChanged, this, &PageInsets::measure);
    } else if (owner->inherits("QQuickPopup")) {
        connect(owner, SIGNAL(parentChanged()), this, SLOT(resolveParent()));
    }
    resolveParent();
}

PageInsets* PageInsets::qmlAttachedProperties(QObject* owner)
{
    return new PageInsets(owner);
}

PageInsets* PageInsets::of(QObject* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    // The function QML registers for the attached type, so C++ and QML share one object per owner.
    const auto attach = reinterpret_cast<QQmlAttachedPropertiesFunc>(&PageInsets::qmlAttachedProperties);
    return qobject_cast<PageInsets*>(qmlAttachedPropertiesObject(object, attach, true));
}

qreal PageInsets::sideFor(qreal width, qreal maxWidth)
{
    return maxWidth > 0 ? std::max(MIN_SIDE, (width - maxWidth) / 2) : MIN_SIDE;
}

bool PageInsets::refresh(Local& local, qreal inherited)
{
    const qreal next = local.own.value_or(inherited);
    if (next == local.value) {
        return false;
    }
    local.value = next;
    return true;
}

void PageInsets::inherit()
{
    const PageInsets* up = parent_.data();
    if (refresh(bottom_, up != nullptr ? up->bottom_.value : 0)) {
        Q_EMIT bottomChanged();
    }
    if (refresh(maxWidth_, up != nullptr ? up->maxWidth_.value : 0)) {
        Q_EMIT maxWidthChanged();
        measure();
    }
}

void PageInsets::measure()
{
    const qreal next = sideFor(item_ != nullptr ? item_->width() : 0, maxWidth_.value);
    if (next != side_) {
        side_ = next;
        Q_EMIT sideChanged();
    }
}

void PageInsets::resolveParent()
{
    QObject* above = attachedParentOf(owner_);
    PageInsets* next = above == nullptr ? nullptr : of(above);
    if (next != parent_) {
        if (parent_) {
            disconnect(parent_, nullptr, this, nullptr);
        }
        parent_ = next;
        if (next != nullptr) {
            connect(next, &PageInsets::bottomChanged, this, &PageInsets::inherit);
            connect(next, &PageInsets::maxWidthChanged, this, &PageInsets::inherit);
        }
    }
    inherit();
}

void PageInsets::setBottom(qreal bottom)
{
    bottom_.own = bottom;
    inherit();
}

void PageInsets::resetBottom()
{
    bottom_.own.reset();
    inherit();
}

void PageInsets::setMaxWidth(qreal maxWidth)
{
    maxWidth_.own = maxWidth;
    inherit();
}

void PageInsets::resetMaxWidth()
{
    maxWidth_.own.reset();
    inherit();
}

} // namespace design
