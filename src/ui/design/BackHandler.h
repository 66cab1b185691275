#pragma once

#include "ui/design/BackHandlerItem.h"

#include <QtQml/qqmlregistration.h>

namespace design {

/// A plain back handler: `back()` fires once per back (key, mouse back button or a performed
/// swipe) while it takes back and is the latest such handler of its BackInput; `allowed` is asked
/// again when the back arrives.
class BackHandler : public design::BackHandlerItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BackHandler(QQuickItem* parent = nullptr);

    void handleBack() override;

Q_SIGNALS:
    void back();
};

} // namespace design
