/*
 * Turns property changes from QML into a rebuilt list model. Setters store through assign, and
 * rebuild reads the room's data, gathers a PageInputs and gives the resulting items to the model.
 * Nothing is built until componentComplete has run and data is set. Score presentations are kept
 * by mode between rebuilds and dropped when the data object is replaced or signals a change.
 */
#include "djmax/ui/chrome/PageListController.h"

#include "djmax/ui/chrome/ChromeData.h"
#include "djmax/ui/chrome/PageGeometry.h"
#include "djmax/ui/chrome/PageItems.h"
#include "djmax/ui/chrome/PageTitle.h"

#include <algorithm>
#include <exception>

namespace djmax::ui {

PageListController::PageListController(QObject* parent)
    : QObject(parent)
{
}

// stateChanged goes out before rebuild, so directly connected handlers run while the model still
// holds the old rows. An equal value causes neither.
template <class T> void PageListController::assign(T& field, const T& value)
{
    if (field != value) {
        field = value;
        Q_EMIT stateChanged();
        rebuild();
    }
}

void PageListController::setData(ChromeData* data)
{
    if (data == data_) {
        return;
    }
    if (data_) {
        // Without this the previous object would keep triggering rebuilds here.
        disconnect(data_, nullptr, this, nullptr);
    }
    data_ = data;
    presentations_.clear();
    if (data_) {
        connect(data_, &ChromeData::changed, this, [this] {
            // Must come before rebuild, since presentation returns a cached entry without
            // comparing it with the current snapshot.
            presentations_.clear();
            rebuild();
        });
    }
    Q_EMIT dataChanged();
    rebuild();
}

void PageListController::setRoute(const QString& route)
{
    assign(route_, route);
}

void PageListController::setTab(int tab)
{
    assign(tab_, tab);
}

void PageListController::setQuery(const QString& query)
{
    assign(query_, query);
}

void PageListController::setLibraryView(const QString& view)
{
    assign(libraryView_, view);
}

void PageListController::setScoreTab(const QString& tab)
{
    assign(scoreTab_, tab);
}

void PageListController::setBoardTab(const QString& tab)
{
    assign(boardTab_, tab);
}

void PageListController::setMode(int mode)
{
    assign(mode_, mode);
}

QString PageListController::title() const
{
    return QString::fromStdString(pageTitle(route_.toStdString(), tab_, scoreTab_.toStdString(), ""));
}

bool PageListController::hasBack() const
{
    return headerHasBack(route_.toStdString(), tab_, false);
}

bool PageListController::headingInList() const
{
    return ui::headingInList(route_.toStdString());
}

void PageListController::togglePack(const QString& pack)
{
    // Separate lists keep toggles made while browsing apart from those made while searching; a
    // query of spaces counts as browsing. Each call flips whether the code is in the chosen list,
    // so a second call undoes the first.
    const bool searching = !query_.trimmed().isEmpty();
    std::vector<std::string>& list = searching ? collapsedSearch_ : expanded_;
    const std::string code = pack.toStdString();
    const auto found = std::find(list.begin(), list.end(), code);
    if (found == list.end()) {
        list.push_back(code);
    } else {
        list.erase(found);
    }
    rebuild();
}

void PageListController::componentComplete()
{
    // Properties assigned before this point also call rebuild, which returns at once; the first
    // build then happens here with those values in place.
    complete_ = true;
    rebuild();
}

// Needs data_ to be set, which rebuild checks first. The result points into the map, where adding
// other modes does not move it, and is valid until presentations_ is cleared. Null means the mode
// has no snapshot.
const ScorePresentation* PageListController::presentation(std::int32_t mode)
{
    const Snapshot* snapshot = data_->snapshot(mode);
    if (snapshot == nullptr) {
        return nullptr;
    }
    auto found = presentations_.find(mode);
    if (found == presentations_.end()) {
        found = presentations_.emplace(mode, ScorePresentation::of(*snapshot)).first;
    }
    return &found->second;
}

void PageListController::rebuild()
{
    // data_ is a QPointer, so it also turns null when the object is destroyed; the model then
    // keeps its last rows.
    if (!complete_ || !data_) {
        return;
    }
    PageInputs inputs;
    inputs.route = route_.toStdString();
    inputs.tab = tab_;
    inputs.headingInList = ui::headingInList(inputs.route);
    inputs.now = data_->now();
    inputs.steam = &data_->steam();
    inputs.steamRegion = data_->region();
    inputs.refresh = data_->homeRefresh();
    inputs.anySnapshot = !data_->snapshots().empty();

    // Declared outside the branch because inputs holds pointers to both until pageItems returns.
    // Only one is filled, by the chosen view, and the other stays empty.
    LibrarySongs songs;
    std::vector<LevelGroupView> levels;
    if (inputs.route == "home" && tab_ == 0) {
        inputs.library.levels = libraryView_ == QStringLiteral("levels");
        inputs.library.grid = libraryView_ == QStringLiteral("grid");
        inputs.library.hasCatalog = data_->hasCatalog();
        inputs.library.ready = data_->hasCatalog();
        inputs.library.query = query_.toStdString();
        inputs.library.expanded = expanded_;
        inputs.library.collapsedSearch = collapsedSearch_;
        inputs.library.libraryMode = mode_;
        if (inputs.library.levels) {
            levels = data_->library().levels(mode_, inputs.library.libraryPattern, inputs.library.libraryLevel);
        } else {
            songs = data_->library().songs(inputs.library.query);
        }
        inputs.librarySongs = &songs;
        inputs.levelGroups = &levels;
        inputs.levelSnapshot = data_->snapshot(mode_);
    }
    inputs.scores.scoreTab = scoreTab_.toStdString();
    inputs.scores.boardTab = boardTab_.toStdString();
    inputs.scores.mode = mode_;
    inputs.scores.busy = data_->busy();
    inputs.scores.error = data_->error();
    inputs.scores.now = inputs.now;
    inputs.scores.songOf = [&library = data_->library()](std::int32_t title) { return library.find(title); };
    inputs.scoreSnapshot = data_->snapshot(mode_);
    inputs.events = &data_->events();
    // Asked for on the scores tab only, since the first request for a mode has to build the
    // presentation.
    if (inputs.route == "home" && tab_ == 1) {
        inputs.presentation = presentation(mode_);
    }
    try {
        model_.apply(pageItems(inputs));
    } catch (const std::exception&) {
        // Keys are unique by construction; should two ever collide the page keeps its last rows
        // rather than losing them mid-frame.
    }
}

} // namespace djmax::ui
