#pragma once

#include <QList>
#include <QString>

class QQuickItem;

namespace testing_support {

// These walk child items rather than QObject children, so items made by loaders, repeaters and
// list delegates count; `root` itself is looked at first, and a null root finds nothing.

/// The first item named `objectName` under `root`, shown or not; null when there is none.
[[nodiscard]] QQuickItem* findItem(QQuickItem* root, const QString& objectName);

/// The first visible item named `objectName` under `root`; null when there is none.
[[nodiscard]] QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName);

/// The first visible item named `objectName` under `root` that also has a size, so it is really
/// on the page rather than laid out to nothing; null when there is none.
[[nodiscard]] QQuickItem* findShownItem(QQuickItem* root, const QString& objectName);

/// Every item named `objectName` under `root`, shown or not, in tree order.
[[nodiscard]] QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName);

/// Every visible item named `objectName` under `root`, in tree order.
[[nodiscard]] QList<QQuickItem*> findVisibleItems(QQuickItem* root, const QString& objectName);

} // namespace testing_support
