#include "osu/ui/search/SearchController.h"

#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/search/FilterSheetItems.h"
#include "osu/ui/search/MapDetailItems.h"
#include "osu/ui/search/SearchItems.h"
#include "osu/ui/search/SearchTexts.h"

#include "osu/online/OsuOnline.h"
#include "osu/online/OsuSearch.h"

#include "ui/design/KeyedListModel.h"
#include "ui/design/TextLimit.h"
#include "ui/platform/LinkOpener.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenMemory.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QPointer>

namespace osu::ui {

namespace {

/// What the screen keeps in the room's memory.
struct SearchKept {
    bool filtersOpen = false;
};

} // namespace

SearchController::SearchController(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , items_(new design::KeyedListModel(this))
    , detailItems_(new design::KeyedListModel(this))
    , filterItems_(new design::KeyedListModel(this))
    , artwork_(services_.artwork)
    , links_(services_.links)
{
    if (artwork_ != nullptr) {
        artwork_->setParent(this);
    }
    if (links_ != nullptr) {
        links_->setParent(this);
    }
    if (services_.memory != nullptr) {
        if (const std::optional<SearchKept> kept = services_.memory->recall<SearchKept>(QString::fromLatin1(kScreen))) {
            filtersOpen_ = kept->filtersOpen;
        }
    }
    const QPointer<SearchController> self(this);
    const auto watch = [this, self](const auto& flow) {
        feeds_.push_back(flow.subscribe(core::Dispatchers::main(), [self](const auto&) {
            if (self) {
                self->scheduleRebuild();
            }
        }));
    };
    const osu::online::OsuSearch& search = *services_.search;
    watch(search.query());
    watch(search.filters());
    watch(search.results());
    watch(search.loading());
    watch(search.searched());
    watch(search.message());
    watch(search.total());
    watch(search.hasMore());
    watch(search.openedSet());
    watch(search.selectedMapId());
    watch(search.detailLoading());
    watch(search.detailMessage());
    watchOnline();
    rebuild();
}

SearchController::~SearchController() = default;

void SearchController::watchOnline()
{
    const QPointer<SearchController> self(this);
    const auto follow = [self](const auto&) {
        if (!self) {
            return;
        }
        const osu::online::OsuOnline& online = *self->services_.online;
        auto access = std::make_tuple(online.ready().value(), online.configured().value(), online.authKey().value());
        // Results found under another authorisation (or none) go; the first reading only notes it.
        if (self->access_ && *self->access_ != access) {
            self->services_.search->clear();
        }
        self->access_ = std::move(access);
        self->scheduleRebuild();
    };
    const osu::online::OsuOnline& online = *services_.online;
    feeds_.push_back(online.ready().subscribe(core::Dispatchers::main(), follow));
    feeds_.push_back(online.configured().subscribe(core::Dispatchers::main(), follow));
    feeds_.push_back(online.authKey().subscribe(core::Dispatchers::main(), follow));
}

bool SearchController::searchPossible() const
{
    return services_.online->configured().value() && services_.online->ready().value();
}

void SearchController::scheduleRebuild()
{
    // Several of the search's values change in one step; the pages are built once for them.
    if (rebuildQueued_) {
        return;
    }
    rebuildQueued_ = true;
    core::Dispatchers::main().post([self = QPointer<SearchController>(this)] {
        if (self) {
            self->rebuildQueued_ = false;
            self->rebuild();
        }
    });
}

void SearchController::rebuild()
{
    const osu::online::OsuSearch& search = *services_.search;
    const osu::online::OsuOnline& online = *services_.online;
    const std::string query = search.query().value();
    const osu::online::OsuSearchFilters filters = search.filters().value();
    const std::vector<osu::online::OsuMapset> results = search.results().value();
    const std::optional<std::string> message = search.message().value();
    items_->apply(searchItems({ query, filters, results, search.loading().value(), search.searched().value(), message,
        search.total().value(), search.hasMore().value(), search.appliedFilters().mode, online.configured().value(),
        online.ready().value() }));
    filterItems_->apply(filterSheetItems(filters));
    const std::optional<osu::online::OsuMapset> set = search.openedSet().value();
    const std::optional<osu::online::OsuMap> chosen = search.selectedMap();
    const std::optional<std::string> error = search.detailMessage().value();
    detailItems_->apply(mapDetailItems({ set, chosen, search.detailLoading().value(), error, services_.siteOrigin }));
}

QString SearchController::setQuery(const QString& text)
{
    const QString kept = design::limitUtf16(text, static_cast<qsizetype>(kQueryUnits));
    services_.search->setQuery(kept.toStdString());
    return kept;
}

void SearchController::submit()
{
    if (searchPossible()) {
        services_.search->submit(false);
    }
}

void SearchController::submitFromFilters()
{
    if (searchPossible()) {
        setFiltersOpen(false);
        services_.search->submit(false);
    }
}

void SearchController::selectMode(const QString& value)
{
    services_.search->setFilters(withModeTab(services_.search->filters().value(), value.toStdString()));
    refreshResults();
}

void SearchController::refreshResults()
{
    if (searchPossible()) {
        services_.search->refresh();
    }
}

void SearchController::openFilters()
{
    setFiltersOpen(true);
}

void SearchController::closeFilters()
{
    const bool wasOpen = filtersOpen_;
    setFiltersOpen(false);
    if (wasOpen) {
        refreshResults();
    }
}

void SearchController::setFiltersOpen(bool open)
{
    if (open == filtersOpen_) {
        return;
    }
    filtersOpen_ = open;
    if (services_.memory != nullptr) {
        services_.memory->keep(QString::fromLatin1(kScreen), SearchKept { open });
    }
    Q_EMIT filtersOpenChanged();
}

void SearchController::chooseFilter(const QString& field, const QString& value)
{
    if (std::optional<osu::online::OsuSearchFilters> changed
        = withChoice(services_.search->filters().value(), field, value)) {
        services_.search->setFilters(std::move(*changed));
    }
}

QString SearchController::setBound(const QString& field, const QString& text)
{
    const QString kept = design::limitUtf16(text, static_cast<qsizetype>(kBoundUnits));
    if (std::optional<osu::online::OsuSearchFilters> changed
        = withBound(services_.search->filters().value(), field, kept)) {
        services_.search->setFilters(std::move(*changed));
    }
    return kept;
}

void SearchController::resetFilters()
{
    services_.search->resetFilters();
}

void SearchController::cancelSearch()
{
    services_.search->cancel();
}

void SearchController::loadMore()
{
    if (!services_.search->loading().value() && services_.online->configured().value()) {
        services_.search->submit(true);
    }
}

void SearchController::openSet(const QString& setId)
{
    bool number = false;
    const qint64 id = setId.toLongLong(&number);
    if (!number) {
        return;
    }
    for (const osu::online::OsuMapset& set : services_.search->results().value()) {
        if (set.id == id) {
            services_.search->open(set);
            services_.view.go(QStringLiteral("map-detail"));
            return;
        }
    }
}

void SearchController::connectAccount()
{
    if (services_.online->ready().value()) {
        services_.view.go(QStringLiteral("api"));
    }
}

void SearchController::chooseMap(const QString& mapId)
{
    bool number = false;
    const qint64 id = mapId.toLongLong(&number);
    if (number) {
        services_.search->chooseMap(id);
    }
}

void SearchController::retryDetail()
{
    osu::online::OsuSearch& search = *services_.search;
    if (std::optional<osu::online::OsuMapset> set = search.openedSet().value()) {
        search.open(std::move(*set), true, search.preferredMapId());
    }
}

void SearchController::previewChosen()
{
    const std::optional<osu::online::OsuMap> chosen = services_.search->selectedMap();
    if (chosen && chosen->id && services_.previewMap) {
        services_.previewMap(*chosen);
    }
}

void SearchController::analyseChosen()
{
    const std::optional<osu::online::OsuMap> chosen = services_.search->selectedMap();
    if (chosen && chosen->id && chosen->mode == 3 && services_.analyse) {
        services_.analyse(*chosen);
    }
}

} // namespace osu::ui
