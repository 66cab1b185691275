#include "ui/cards/page/CardChoiceModel.h"

#include "core/text/Whitespace.h"

namespace cards {

CardChoiceModel::CardChoiceModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void CardChoiceModel::setChoices(std::vector<CardChoice> choices)
{
    if (choices == choices_) {
        return;
    }
    choices_ = std::move(choices);
    refilter();
}

void CardChoiceModel::setQuery(const QString& query)
{
    if (query == query_) {
        return;
    }
    query_ = query;
    Q_EMIT queryChanged();
    refilter();
}

void CardChoiceModel::refilter()
{
    beginResetModel();
    matching_ = matchingChoices(choices_, query_.toStdString());
    endResetModel();
    Q_EMIT countChanged();
}

int CardChoiceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(matching_.size());
}

QVariant CardChoiceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const CardChoice& choice = *matching_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case IdRole:
        return QString::fromStdString(choice.id);
    case TitleRole:
        return QString::fromStdString(choice.title);
    case SubtitleRole:
        return QString::fromStdString(choice.subtitle);
    case HasSubtitleRole:
        return !core::text::isBlank(choice.subtitle);
    default:
        return {};
    }
}

QHash<int, QByteArray> CardChoiceModel::roleNames() const
{
    return { { IdRole, "choiceId" }, { TitleRole, "title" }, { SubtitleRole, "subtitle" },
        { HasSubtitleRole, "hasSubtitle" } };
}

} // namespace cards
