#pragma once

#include "ui/cards/page/CardChoice.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace cards {

/// The rows of a card chooser: the caller's choices filtered by the typed query, in the caller's
/// order. Roles: choiceId, title, subtitle, and hasSubtitle (the subtitle is not blank, so the row
/// shows it). Main thread.
class CardChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card editor makes its choices.")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY countChanged FINAL)

public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, SubtitleRole, HasSubtitleRole };

    explicit CardChoiceModel(QObject* parent = nullptr);

    void setChoices(std::vector<CardChoice> choices);
    [[nodiscard]] const std::vector<CardChoice>& choices() const { return choices_; }
    [[nodiscard]] QString query() const { return query_; }
    void setQuery(const QString& query);
    [[nodiscard]] bool empty() const { return matching_.empty(); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void queryChanged();
    void countChanged();

private:
    void refilter();

    std::vector<CardChoice> choices_;
    std::vector<const CardChoice*> matching_;
    QString query_;
};

} // namespace cards
