#include "djmax/ui/library/LibraryRoom.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "djmax/ui/context/DjmaxRoomContext.h"
#include "djmax/ui/context/DjmaxRoomView.h"
#include "djmax/ui/context/RoomBackend.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/library/AliasSearch.h"
#include "djmax/ui/library/LibraryNavigation.h"
#include "djmax/ui/library/LibrarySource.h"
#include "djmax/ui/library/LibraryState.h"

#include "djmax/data/AppData.h"
#include "ui/design/TransientMessages.h"
#include "ui/room/ScreenMemory.h"

namespace djmax::ui {

LibraryRoom::LibraryRoom(DjmaxRoomContext& context)
    : QObject(&context.room)
    , context_(context)
    , source_(new LibrarySource(this))
    , state_(new LibraryState(this))
{
    state_->setServices({ &context.scope, context.report, &context.messages, &context.links });
    // The favourite writes hold the backend, so one still running finds it after the room has gone.
    source_->setFavoriteWrite([backend = context.backend](const Song& song) { backend->favorite(song); },
        &context.scope, &context.messages, context.report);
    source_->setData(context.djmax.data());
    connect(&context.djmax, &DjmaxRoomView::dataChanged, this, [this] { source_->setData(context_.djmax.data()); });
    state_->setSource(source_);
    // The library's search and the alias search match the community's aliases too.
    state_->setAliases(context.djmax.aliases());
    connect(
        &context.djmax, &DjmaxRoomView::aliasesChanged, this, [this] { state_->setAliases(context_.djmax.aliases()); });
    state_->setRoom(&context.djmax);
    if (std::optional<LibraryViewState> kept = context.memory.recall<LibraryViewState>(QString::fromLatin1(kScreen))) {
        state_->restoreView(std::move(*kept));
    }
    search_ = new AliasSearch(context.djmax, *state_, context.scope, context.report, this);

    context.djmax.setPackOpener([this](const QString& code) { openPack(code); });
    context.djmax.setPlaceKeeper(DjmaxRoomView::PlaceKeeper {
        [this] { return state_->placeSaved(); },
        [this](bool withDetail, std::optional<ReturnDetail>& detail) { return restore(withDetail, detail); },
    });
    connect(&context.djmax, &DjmaxRoomView::changed, this, &LibraryRoom::followView);
    connect(state_, &LibraryState::changed, this, &LibraryRoom::followPlace);
    followView();
    followPlace();
}

LibraryRoom::~LibraryRoom()
{
    context_.djmax.setPackOpener({});
    context_.djmax.setPlaceKeeper({});
    context_.memory.keep(QString::fromLatin1(kScreen), state_->view());
}

AliasSearchController* LibraryRoom::aliasSearch() const
{
    return search_->page();
}

LibraryNavigation LibraryRoom::navigation() const
{
    const DjmaxRoomView& view = context_.djmax;
    const RoomDetail& detail = view.djmaxPlace().detail;
    LibraryNavigation at;
    at.route = view.route().toStdString();
    at.tab = view.tab();
    at.mode = view.mode();
    at.twoPane = view.twoPane();
    at.songId = detail.songId;
    at.pattern = detail.pattern;
    at.origin = detail.origin;
    at.detailTransition = detail.transition;
    at.sourceMode = detail.sourceMode;
    at.sourcePattern = detail.sourcePattern;
    return at;
}

void LibraryRoom::openPack(const QString& code)
{
    const AppData& data = context_.djmax.data();
    const Catalog* catalog = data.catalog ? &data.catalog->get() : nullptr;
    if (!state_->showPack(code.toStdString(), navigation(), catalog)) {
        context_.messages.send(LibraryTexts::packUnavailable().toStdString());
        return;
    }
    context_.djmax.showTab(tabs::LIBRARY);
    followPlace();
}

bool LibraryRoom::restore(bool withDetail, std::optional<ReturnDetail>& detail)
{
    const AppData& data = context_.djmax.data();
    const std::optional<RestoredPlace> restored = state_->restorePlace(data.catalog ? &data.catalog->get() : nullptr);
    if (!restored) {
        return false;
    }
    if (withDetail && restored->songKnown) {
        const LibraryReturn& place = restored->place;
        detail = ReturnDetail { place.tab, place.mode,
            RoomDetail { place.songId, place.pattern, place.origin, place.detailTransition, place.sourceMode,
                place.sourcePattern } };
    }
    return true;
}

void LibraryRoom::followView()
{
    const DjmaxRoomView& view = context_.djmax;
    const QString route = view.route();
    const bool inFlow = view.game() == QStringLiteral("djmax")
        && (route == QStringLiteral("home") || route == QStringLiteral("detail"));
    if (state_->placeSaved() && !inFlow) {
        const AppData& data = view.data();
        state_->restorePlace(data.catalog ? &data.catalog->get() : nullptr);
    }
}

void LibraryRoom::followPlace()
{
    if (state_->placeSaved() != placeSaved_) {
        placeSaved_ = state_->placeSaved();
        context_.djmax.announcePages();
    }
}

} // namespace djmax::ui
