#pragma once

#include "djmax/ui/widgets/DjmaxWidgets.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// DjmaxWidgets as QML's singleton `DjmaxWidgets`: each engine's own instance, the one the shell
/// fills through DjmaxWidgets::of before it loads any QML.
struct DjmaxWidgetsQml {
    Q_GADGET
    QML_FOREIGN(djmax::ui::DjmaxWidgets)
    QML_NAMED_ELEMENT(DjmaxWidgets)
    QML_SINGLETON

public:
    [[nodiscard]] static DjmaxWidgets* create(QQmlEngine* engine, QJSEngine* /*scriptEngine*/)
    {
        return DjmaxWidgets::of(*engine);
    }
};

} // namespace djmax::ui
