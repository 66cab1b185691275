#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QEvent;

namespace design {

/// Goes back, as the BackInput above it would, on a back key (Esc, Alt+Left) typed into the item
/// inside it that has the keyboard. A web view takes every key press for its page, so none reaches
/// the BackInput; what goes ahead of each press (the shortcut check) still travels up the items to
/// the view's parent: make this the view's parent.
class BackKeyRelay : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BackKeyRelay(QQuickItem* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace design
