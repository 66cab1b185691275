#include "ui/design/KeyedListModel.h"

#include "core/Failure.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace design {

namespace {

// Positions (into `sequence`) of one longest strictly increasing subsequence.
std::vector<qsizetype> longestIncreasingRun(const std::vector<qsizetype>& sequence)
{
    std::vector<qsizetype> tails;
    std::vector<qsizetype> previous(sequence.size(), -1);
    for (qsizetype i = 0; i < static_cast<qsizetype>(sequence.size()); ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), sequence[static_cast<std::size_t>(i)],
            [&](qsizetype tail, qsizetype value) { return sequence[static_cast<std::size_t>(tail)] < value; });
        if (at != tails.begin()) {
            previous[static_cast<std::size_t>(i)] = *(at - 1);
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<qsizetype> run(tails.size());
    qsizetype position = tails.empty() ? -1 : tails.back();
    for (auto slot = run.rbegin(); slot != run.rend(); ++slot) {
        *slot = position;
        position = previous[static_cast<std::size_t>(position)];
    }
    return run;
}

} // namespace

KeyedListModel::KeyedListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void KeyedListModel::apply(const QList<KeyedItem>& items)
{
    QHash<QString, qsizetype> seen;
    seen.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (seen.contains(items[i].key)) {
            throw core::InvalidArgument("Duplicate item key: " + items[i].key.toStdString());
        }
        seen.insert(items[i].key, i);
    }
    const qsizetype countBefore = items_.size();
    removeMissing(items);
    placeInOrder(items);
    updatePayloads(items);
    if (items_.size() != countBefore) {
        Q_EMIT countChanged();
    }
}

void KeyedListModel::removeMissing(const QList<KeyedItem>& items)
{
    QHash<QString, QString> kinds;
    kinds.reserve(items.size());
    for (const KeyedItem& item : items) {
        kinds.insert(item.key, item.kind);
    }
    const auto stays = [&](const KeyedItem& item) {
        const auto found = kinds.constFind(item.key);
        return found != kinds.constEnd() && *found == item.kind;
    };
    // From the end, so earlier rows keep their numbers; neighbours go in one step.
    for (qsizetype last = items_.size() - 1; last >= 0; --last) {
        if (stays(items_[last])) {
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !stays(items_[first - 1])) {
            --first;
        }
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
        items_.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void KeyedListModel::placeInOrder(const QList<KeyedItem>& items)
{
    QHash<QString, qsizetype> newIndex;
    newIndex.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        newIndex.insert(items[i].key, i);
    }
    // The rows that already stand in the new order stay put; only the others move.
    std::vector<qsizetype> order;
    order.reserve(static_cast<std::size_t>(items_.size()));
    for (const KeyedItem& item : items_) {
        order.push_back(newIndex.value(item.key));
    }
    QHash<QString, bool> stable;
    for (const qsizetype position : longestIncreasingRun(order)) {
        stable.insert(items_[position].key, true);
    }
    QHash<QString, bool> present;
    for (const KeyedItem& item : items_) {
        present.insert(item.key, true);
    }

    // Walk the new list backwards, placing each item just before the one after it (`anchor`).
    qsizetype anchor = items_.size();
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const QString& key = items[i].key;
        if (!present.contains(key)) {
            qsizetype first = i;
            while (first > 0 && !present.contains(items[first - 1].key)) {
                --first;
            }
            beginInsertRows(QModelIndex(), static_cast<int>(anchor), static_cast<int>(anchor + i - first));
            items_.insert(anchor, i - first + 1, KeyedItem());
            std::copy(items.begin() + first, items.begin() + i + 1, items_.begin() + anchor);
            endInsertRows();
            i = first;
            continue;
        }
        if (stable.contains(key)) {
            while (items_[anchor - 1].key != key) {
                --anchor;
            }
            --anchor;
            continue;
        }
        const auto from = static_cast<qsizetype>(
            std::find_if(items_.cbegin(), items_.cend(), [&](const KeyedItem& item) { return item.key == key; })
            - items_.cbegin());
        if (from != anchor - 1 && from != anchor) {
            beginMoveRows(
                QModelIndex(), static_cast<int>(from), static_cast<int>(from), QModelIndex(), static_cast<int>(anchor));
            items_.move(from, from < anchor ? anchor - 1 : anchor);
            endMoveRows();
        }
        if (from < anchor) {
            --anchor;
        }
    }
}

void KeyedListModel::updatePayloads(const QList<KeyedItem>& items)
{
    for (qsizetype first = 0; first < items.size(); ++first) {
        if (items_[first].payload == items[first].payload) {
            continue;
        }
        qsizetype last = first;
        while (last + 1 < items.size() && items_[last + 1].payload != items[last + 1].payload) {
            ++last;
        }
        for (qsizetype i = first; i <= last; ++i) {
            items_[i].payload = items[i].payload;
        }
        Q_EMIT dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)), { PayloadRole });
        first = last;
    }
}

int KeyedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const KeyedItem& item = items_[index.row()];
    switch (role) {
    case KeyRole:
        return item.key;
    case KindRole:
        return item.kind;
    case PayloadRole:
        return item.payload;
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyedListModel::roleNames() const
{
    return { { KeyRole, QByteArrayLiteral("key") }, { KindRole, QByteArrayLiteral("kind") },
        { PayloadRole, QByteArrayLiteral("payload") } };
}

} // namespace design
