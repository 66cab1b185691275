#pragma once

#include "ui/design/PlatformUi.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace design {

/// PlatformUi as QML's singleton `PlatformUi`: each engine's own instance, the one the shell
/// fills through PlatformUi::of before it loads any QML.
struct PlatformUiQml {
    Q_GADGET
    QML_FOREIGN(design::PlatformUi)
    QML_NAMED_ELEMENT(PlatformUi)
    QML_SINGLETON

public:
    [[nodiscard]] static PlatformUi* create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/)
    {
        return PlatformUi::of(*engine);
    }
};

} // namespace design
