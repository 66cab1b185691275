#pragma once

#include <QString>
#include <QVariant>

namespace design {

/// One row of a page's item list: a key stable across updates, the kind that picks its
/// delegate, and the data the delegate shows.
struct KeyedItem {
    QString key;
    QString kind;
    QVariant payload;

    friend bool operator==(const KeyedItem&, const KeyedItem&) = default;
};

} // namespace design
