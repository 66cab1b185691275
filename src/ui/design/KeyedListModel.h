#pragma once

#include "ui/design/KeyedItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace design {

/// A list model fed whole lists by a page's item builder. Each new list is applied by key as
/// removals, moves and insertions (never a reset), with payload changes as data changes, so
/// delegates keep their identity and running animations. A key whose kind changes is a new
/// item, since it needs another delegate. Roles: "key", "kind", "payload".
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Keyed lists come from their page's view-model.")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)

public:
    enum Role { KeyRole = Qt::UserRole + 1, KindRole, PayloadRole };

    explicit KeyedListModel(QObject* parent = nullptr);

    /// Makes `items` the model's rows. Throws core::InvalidArgument, leaving the rows as they
    /// were, when two items share a key; the message names the first repeated key.
    void apply(const QList<KeyedItem>& items);

    [[nodiscard]] const QList<KeyedItem>& items() const { return items_; }
    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void removeMissing(const QList<KeyedItem>& items);
    void placeInOrder(const QList<KeyedItem>& items);
    void updatePayloads(const QList<KeyedItem>& items);

    QList<KeyedItem> items_;
};

} // namespace design
