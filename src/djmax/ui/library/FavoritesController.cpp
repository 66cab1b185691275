/*
 * Keeps one list model in step with a LibrarySource by rebuilding the rows through favoriteItems
 * on each data change or switch of source.
 */
#include "djmax/ui/library/FavoritesController.h"

#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/PageItems.h"

namespace djmax::ui {

FavoritesController::FavoritesController(QObject* parent)
    : QObject(parent)
    , items_(new design::KeyedListModel(this))
{
}

void FavoritesController::setSource(LibrarySource* source)
{
    if (source_ == source) {
        return;
    }
    disconnect(connection_);
    source_ = source;
    if (source_ != nullptr) {
        connection_ = connect(source_, &LibrarySource::dataChanged, this, &FavoritesController::rebuild);
    }
    Q_EMIT sourceChanged();
    rebuild();
}

void FavoritesController::rebuild()
{
    // Without a source, an empty AppData yields the "no favourites" row instead of a blank list.
    items_->apply(source_ != nullptr ? favoriteItems(source_->data()) : favoriteItems(AppData()));
}

} // namespace djmax::ui
