#include "support/qt/QuickFind.h"

#include <QQuickItem>

namespace testing_support {
namespace {

enum class Seen { Any, Visible, Shown };

bool counts(const QQuickItem* item, Seen seen)
{
    switch (seen) {
    case Seen::Any:
        return true;
    case Seen::Visible:
        return item->isVisible();
    case Seen::Shown:
        return item->isVisible() && item->width() > 0 && item->height() > 0;
    }
    return false;
}

QQuickItem* first(QQuickItem* root, const QString& objectName, Seen seen)
{
    // A hidden item hides all of its children, so a search for a visible one stops there.
    if (root == nullptr || (seen != Seen::Any && !root->isVisible())) {
        return nullptr;
    }
    if (root->objectName() == objectName && counts(root, seen)) {
        return root;
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = first(child, objectName, seen)) {
            return found;
        }
    }
    return nullptr;
}

void all(QQuickItem* root, const QString& objectName, Seen seen, QList<QQuickItem*>& found)
{
    if (root == nullptr || (seen != Seen::Any && !root->isVisible())) {
        return;
    }
    if (root->objectName() == objectName) {
        found.append(root);
    }
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        all(child, objectName, seen, found);
    }
}

} // namespace

QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    return first(root, objectName, Seen::Any);
}

QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName)
{
    return first(root, objectName, Seen::Visible);
}

QQuickItem* findShownItem(QQuickItem* root, const QString& objectName)
{
    return first(root, objectName, Seen::Shown);
}

QList<QQuickItem*> findItems(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> found;
    all(root, objectName, Seen::Any, found);
    return found;
}

QList<QQuickItem*> findVisibleItems(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> found;
    all(root, objectName, Seen::Visible, found);
    return found;
}

} // namespace testing_support
