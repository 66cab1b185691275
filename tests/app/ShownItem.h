#pragma once

#include "ui/design/harness/WidgetScene.h"

#include <QList>
#include <QQuickItem>
#include <QString>

#include <algorithm>

namespace app::fixtures {

/// The first item below `from` named `objectName` that is visible and has a width; null if none.
inline QQuickItem* shownItem(QQuickItem* from, const char* objectName)
{
    QList<QQuickItem*> found;
    design::testing::collectItems(from, QString::fromUtf8(objectName), found);
    const auto shown = std::find_if(
        found.begin(), found.end(), [](const QQuickItem* item) { return item->isVisible() && item->width() > 0; });
    return shown == found.end() ? nullptr : *shown;
}

} // namespace app::fixtures
