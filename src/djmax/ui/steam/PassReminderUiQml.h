#pragma once

#include "djmax/ui/steam/PassReminderUi.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// PassReminderUi as QML's singleton `PassReminderUi`: each engine's own instance.
struct PassReminderUiQml {
    Q_GADGET
    QML_FOREIGN(djmax::ui::PassReminderUi)
    QML_NAMED_ELEMENT(PassReminderUi)
    QML_SINGLETON

public:
    [[nodiscard]] static PassReminderUi* create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/)
    {
        return PassReminderUi::of(*engine);
    }
};

} // namespace djmax::ui
