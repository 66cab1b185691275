/*
 * Gives the library a copy of the navigation when a pack is opened, and writes a saved place back
 * into the navigation when the detail is to return. Both steps pass the current catalog, which is
 * null while the data holds none. followLibrary compares the library's saved-place flag with the
 * last one seen and signals the difference.
 */
#include "djmax/ui/root/DjmaxRoomController.h"

#include "djmax/data/AppData.h"
#include "djmax/ui/library/LibraryState.h"

#include "ui/design/TransientMessages.h"

// The room's side of the library: the library's state is the room's, and so are the steps that
// move between it and the pages (a pack opened from anywhere, the saved place put back).

namespace djmax::ui {

namespace {

LibraryNavigation libraryNavigation(const RoomNavigation& at, const RoomLayout& layout)
{
    LibraryNavigation library;
    library.route = at.route;
    library.tab = at.tab;
    library.mode = at.mode;
    library.twoPane = layout.twoPane;
    library.songId = at.songId;
    library.pattern = at.pattern;
    library.origin = at.origin;
    library.detailTransition = at.detailTransition;
    library.sourceMode = at.sourceMode;
    library.sourcePattern = at.sourcePattern;
    return library;
}

} // namespace

const Catalog* DjmaxRoomController::catalog() const
{
    return data_->catalog ? &data_->catalog->get() : nullptr;
}

// On false the player has already been sent the message, so a caller need not send another.
bool DjmaxRoomController::showLibraryPack(const QString& code)
{
    if (!library_->showPack(code.toStdString(), libraryNavigation(navigation(), layout_), catalog())) {
        design::TransientMessages::shared().send("此曲包暂不可用");
        return false;
    }
    return true;
}

bool DjmaxRoomController::restoreLibrary(bool withDetail)
{
    const std::optional<RestoredPlace> restored = library_->restorePlace(catalog());
    if (!restored) {
        return false;
    }
    // Without `withDetail` or a known song the navigation stays untouched, yet the result is still
    // true because a place was saved.
    if (withDetail && restored->songKnown) {
        const LibraryReturn& place = restored->place;
        RoomNavigation& at = navigator_.navigation();
        at.tab = place.tab;
        at.songId = place.songId;
        at.pattern = place.pattern;
        at.mode = place.mode;
        at.sourceMode = place.sourceMode;
        at.sourcePattern = place.sourcePattern;
        at.origin = place.origin;
        at.detailTransition = place.detailTransition;
        at.route = "detail";
    }
    return true;
}

void DjmaxRoomController::followLibrary()
{
    const RoomNavigation& at = navigation();
    // A place is kept only on DJMAX's home and detail: route "about" takes it back here and drops
    // the returned navigation.
    if (library_->placeSaved() && (at.game != "djmax" || (at.route != "home" && at.route != "detail"))) {
        library_->restorePlace(catalog());
    }
    // Signals only when the flag flips, so repeated calls with an unchanged flag stay silent.
    if (library_->placeSaved() != librarySaved_) {
        librarySaved_ = library_->placeSaved();
        Q_EMIT navigationChanged();
    }
}

} // namespace djmax::ui
