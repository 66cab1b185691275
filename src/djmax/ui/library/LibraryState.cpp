#include "djmax/ui/library/LibraryState.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "djmax/ui/library/LibraryComputation.h"
#include "djmax/ui/library/LibraryReturn.h"
#include "djmax/ui/library/LibrarySource.h"
#include "ui/design/TransientMessages.h"
#include "ui/room/ScreenWork.h"

#include "core/async/Dispatchers.h"

#include <QTimer>

#include <algorithm>

namespace djmax::ui {

namespace {

QStringList texts(const std::vector<std::string>& values)
{
    QStringList list;
    for (const std::string& value : values) {
        list.append(QString::fromStdString(value));
    }
    return list;
}

QVariant bound(std::optional<double> value)
{
    return value ? QVariant(*value) : QVariant();
}

std::vector<std::string> toggled(std::vector<std::string> codes, const std::string& code)
{
    if (const auto at = std::find(codes.begin(), codes.end(), code); at != codes.end()) {
        codes.erase(at);
    } else {
        codes.push_back(code);
    }
    return codes;
}

// The computations only read values: any failure of theirs is unexpected.
::ui::room::FailureTexts computationFailures()
{
    ::ui::room::FailureTexts texts;
    texts.general = LibraryTexts::libraryUnavailable().toStdString();
    return texts;
}

} // namespace

LibraryState::LibraryState(QObject* parent)
    : QObject(parent)
{
    makeWork();
}

// The work's scope cancels what still runs; the worker holds only its own copies.
LibraryState::~LibraryState() = default;

void LibraryState::setServices(Services services)
{
    services_ = std::move(services);
    makeWork();
}

void LibraryState::makeWork()
{
    delete work_;
    running_.reset();
    if (services_.scope == nullptr && ownScope_ == nullptr) {
        // Only the work runs here, and it words and reports its own failures.
        ownScope_ = std::make_unique<core::Scope>(core::Scope::failuresHandledByTasks());
    }
    core::Scope& scope = services_.scope != nullptr ? *services_.scope : *ownScope_;
    work_ = new ::ui::room::ScreenWork(scope, computationFailures(), services_.report, this);
    connect(work_, &::ui::room::ScreenWork::failed, this, &LibraryState::failed);
    schedule();
}

void LibraryState::setSource(LibrarySource* source)
{
    if (source_ == source) {
        return;
    }
    disconnect(sourceConnection_);
    source_ = source;
    if (source_ != nullptr) {
        sourceConnection_ = connect(source_, &LibrarySource::dataChanged, this, [this] {
            schedule();
            Q_EMIT changed();
        });
    }
    Q_EMIT sourceChanged();
    schedule();
}

void LibraryState::setAliases(Shared<SongAliases> aliases)
{
    aliases_ = std::move(aliases);
    Q_EMIT changed();
    schedule();
}

const Catalog* LibraryState::catalog() const
{
    return source_ != nullptr && source_->data().catalog ? &source_->data().catalog->get() : nullptr;
}

void LibraryState::update(const std::function<void(LibraryViewState&)>& edit)
{
    LibraryViewState next = view_;
    edit(next);
    if (next == view_) {
        return;
    }
    view_ = std::move(next);
    Q_EMIT changed();
    schedule();
}

void LibraryState::navigate(const std::function<void(LibraryViewState&, LibraryNavigation&)>& edit)
{
    LibraryViewState next = view_;
    LibraryNavigation at = nav_;
    edit(next, at);
    if (next == view_ && at == nav_) {
        return;
    }
    view_ = std::move(next);
    nav_ = std::move(at);
    Q_EMIT changed();
    schedule();
}

void LibraryState::setRoute(const QString& route)
{
    if (room_ != nullptr) {
        QMetaObject::invokeMethod(room_, "go", Q_ARG(QString, route));
        return;
    }
    navigate([&](LibraryViewState& s, LibraryNavigation& at) {
        at.route = route.toStdString();
        // Leaving the library and the detail puts a saved place back.
        if (at.route != "home" && at.route != "detail") {
            djmax::ui::restorePlace(s, catalog());
        }
    });
}

void LibraryState::setTab(int tab)
{
    if (room_ != nullptr) {
        QMetaObject::invokeMethod(room_, "selectTab", Q_ARG(int, tab));
        return;
    }
    navigate([&](LibraryViewState&, LibraryNavigation& at) { at.tab = tab; });
}

void LibraryState::setMode(int mode)
{
    if (room_ != nullptr) {
        QMetaObject::invokeMethod(room_, "changeMode", Q_ARG(int, mode));
        return;
    }
    navigate([&](LibraryViewState&, LibraryNavigation& at) { at.mode = mode; });
}

void LibraryState::setTwoPane(bool twoPane)
{
    // Inside the room the window's layout is the room's.
    if (room_ == nullptr && nav_.twoPane != twoPane) {
        nav_.twoPane = twoPane;
        Q_EMIT layoutChanged();
    }
}

void LibraryState::setQuery(const QString& query)
{
    update([&](LibraryViewState& s) {
        s.typedQuery = query.toStdString();
        s.query = s.typedQuery;
    });
}

void LibraryState::setNewest(bool newest)
{
    update([&](LibraryViewState& s) { s.newest = newest; });
}

void LibraryState::setGrid(bool grid)
{
    update([&](LibraryViewState& s) { s.grid = grid; });
}

void LibraryState::setLevels(bool levels)
{
    update([&](LibraryViewState& s) { s.levels = levels; });
}

void LibraryState::setLevelMode(int mode)
{
    update([&](LibraryViewState& s) { s.levelMode = mode; });
}

void LibraryState::setLevelPattern(const QString& pattern)
{
    update([&](LibraryViewState& s) { s.levelPattern = pattern.toStdString(); });
}

void LibraryState::setLevelLevel(int level)
{
    update([&](LibraryViewState& s) { s.levelLevel = level; });
}

QStringList LibraryState::filterPacks() const
{
    return texts(view_.filter.packs());
}

QStringList LibraryState::filterDifficulties() const
{
    return texts(view_.filter.difficulties());
}

void LibraryState::setFilter(LibraryFilter filter)
{
    update([&](LibraryViewState& s) { s.filter = std::move(filter); });
}

void LibraryState::setFavoritesOnly(bool favoritesOnly)
{
    setFilter(view_.filter.withFavoritesOnly(favoritesOnly));
}

void LibraryState::setAchievement(const QString& achievement)
{
    setFilter(view_.filter.withAchievement(achievement.toStdString()));
}

QVariant LibraryState::rateMin() const
{
    return bound(view_.filter.rateMin());
}

QVariant LibraryState::rateMax() const
{
    return bound(view_.filter.rateMax());
}

QString LibraryState::filterDescription() const
{
    const int count = activeCount();
    return LibraryTexts::filterLibraryChosen(count);
}

void LibraryState::open(int songId, const QString& pattern, const QString& origin, const QString& transition, int mode)
{
    if (room_ != nullptr) {
        QMetaObject::invokeMethod(room_, "open", Q_ARG(int, songId), Q_ARG(QString, pattern), Q_ARG(QString, origin),
            Q_ARG(QString, transition), Q_ARG(int, mode));
        return;
    }
    navigate([&](LibraryViewState&, LibraryNavigation& at) {
        openSong(at, songId, pattern.isEmpty() ? std::nullopt : std::optional(pattern.toStdString()),
            origin.toStdString(), transition.toStdString(), mode == 0 ? std::nullopt : std::optional(mode));
    });
}

bool LibraryState::back()
{
    if (room_ != nullptr) {
        // The room's back puts a saved place back too.
        QMetaObject::invokeMethod(room_, "back");
        return true;
    }
    bool moved = false;
    navigate([&](LibraryViewState& s, LibraryNavigation& at) { moved = goBack(s, at, catalog()); });
    return moved;
}

void LibraryState::selectPattern(const QString& pattern)
{
    if (room_ != nullptr) {
        QMetaObject::invokeMethod(room_, "selectPattern", Q_ARG(QString, pattern));
        return;
    }
    navigate([&](LibraryViewState&, LibraryNavigation& at) { at.pattern = pattern.toStdString(); });
}

void LibraryState::openPack(const QString& code)
{
    if (room_ != nullptr) {
        QMetaObject::invokeMethod(room_, "openPack", Q_ARG(QString, code));
        return;
    }
    bool shown = true;
    navigate([&](LibraryViewState& s, LibraryNavigation& at) {
        shown = djmax::ui::openPack(s, at, catalog(), code.toStdString());
        if (shown) {
            djmax::ui::showPack(at);
        }
    });
    if (!shown && services_.messages != nullptr) {
        services_.messages->send(LibraryTexts::packUnavailable().toStdString());
    }
}

void LibraryState::restoreView(LibraryViewState view)
{
    update([&](LibraryViewState& s) {
        s = std::move(view);
        s.packsTouched = false;
        s.index = 0;
        s.offset = 0;
        s.levelIndex = 0;
        s.levelOffset = 0;
    });
}

bool LibraryState::showPack(const std::string& code, const LibraryNavigation& at, const Catalog* catalog)
{
    bool shown = false;
    update([&](LibraryViewState& s) { shown = djmax::ui::openPack(s, at, catalog, code); });
    return shown;
}

std::optional<RestoredPlace> LibraryState::restorePlace(const Catalog* catalog)
{
    std::optional<RestoredPlace> restored;
    update([&](LibraryViewState& s) { restored = djmax::ui::restorePlace(s, catalog); });
    return restored;
}

void LibraryState::selectTab(int tab)
{
    if (room_ != nullptr) {
        QMetaObject::invokeMethod(room_, "selectTab", Q_ARG(int, tab));
        return;
    }
    navigate([&](LibraryViewState& s, LibraryNavigation& at) { djmax::ui::selectTab(s, at, catalog(), tab); });
}

void LibraryState::toggleSection(const QString& code)
{
    update([&](LibraryViewState& s) { djmax::ui::toggleSection(s, code.toStdString()); });
}

void LibraryState::toggleFilterPack(const QString& code)
{
    setFilter(view_.filter.withPacks(toggled(view_.filter.packs(), code.toStdString())));
}

void LibraryState::setFilterPack(const QString& code, bool checked)
{
    std::vector<std::string> packs = view_.filter.packs();
    std::erase(packs, code.toStdString());
    if (checked) {
        packs.push_back(code.toStdString());
    }
    setFilter(view_.filter.withPacks(std::move(packs)));
}

void LibraryState::toggleDifficulty(const QString& code)
{
    setFilter(view_.filter.withDifficulties(toggled(view_.filter.difficulties(), code.toStdString())));
}

void LibraryState::applyRange(double low, double high)
{
    try {
        setFilter(view_.filter.withRange(low, high));
    } catch (const std::exception&) {
        // The sheet offers only checked ranges; a stray call keeps the filter as it was.
    }
}

void LibraryState::clearRange()
{
    setFilter(view_.filter.withRange(std::nullopt, std::nullopt));
}

void LibraryState::clearFilter()
{
    setFilter(LibraryFilter());
}

void LibraryState::setListPosition(int index, int offset)
{
    view_.index = index;
    view_.offset = offset;
}

void LibraryState::setLevelPosition(int index, int offset)
{
    view_.levelIndex = index;
    view_.levelOffset = offset;
}

QVariantMap LibraryState::takeRestore()
{
    if (!view_.restoreLibrary) {
        return {};
    }
    QVariantMap positions;
    try {
        const LibraryReturn place = parseLibraryReturn(*view_.restoreLibrary);
        positions = { { QStringLiteral("index"), place.index }, { QStringLiteral("offset"), place.offset },
            { QStringLiteral("levelIndex"), place.levelIndex }, { QStringLiteral("levelOffset"), place.levelOffset } };
    } catch (const std::exception&) {
        positions = {};
    }
    view_.restoreLibrary.reset();
    return positions;
}

QString LibraryState::takePendingPack()
{
    const QString code = view_.pendingPack ? QString::fromStdString(*view_.pendingPack) : QString();
    view_.pendingPack.reset();
    return code;
}

LibraryQuery LibraryState::currentQuery() const
{
    LibraryQuery q;
    q.query = view_.query;
    q.newest = view_.newest;
    q.filter = view_.filter;
    q.aliases = aliases_;
    if (source_ != nullptr) {
        const AppData& data = source_->data();
        q.catalog = data.catalog;
        q.resources = data.resources;
        q.snapshots = data.snapshots;
        q.titleLanguage = data.preferences.titleLanguage;
        for (const FavoriteEntity& favorite : data.favorites) {
            q.favorites.push_back(favorite.title);
        }
        std::sort(q.favorites.begin(), q.favorites.end());
    }
    return q;
}

LibraryState::Inputs LibraryState::currentInputs() const
{
    return { currentQuery(), view_.levelMode, view_.levelPattern, view_.levelLevel };
}

bool LibraryState::ready() const
{
    // Older contents stay on show while new ones are computed, except right after a place was
    // restored: its scroll positions belong to the restored contents.
    return computedWithCatalog_ && (!view_.restoreLibrary || upToDate());
}

bool LibraryState::upToDate() const
{
    return computedFor_ && *computedFor_ == currentInputs();
}

void LibraryState::schedule()
{
    if (scheduled_) {
        return;
    }
    scheduled_ = true;
    // Edits of one event-loop turn make one computation.
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        compute();
    });
}

void LibraryState::compute()
{
    Inputs inputs = currentInputs();
    if (running_ || (computedFor_ && *computedFor_ == inputs) || (failedFor_ && *failedFor_ == inputs)) {
        return;
    }
    running_ = inputs;
    work_->start(
        [inputs = std::move(inputs), contents = services_.contents] {
            Result result { inputs, contents ? contents(inputs.input) : libraryContents(inputs.input), {} };
            result.groups = djmax::ui::levelGroups(inputs.input, inputs.mode, inputs.pattern, inputs.level);
            return result;
        },
        [this](Result result) { computed(std::move(result)); }, core::Dispatchers::compute());
}

void LibraryState::computed(Result result)
{
    running_.reset();
    contents_ = std::move(result.contents);
    groups_ = std::move(result.groups);
    computedWithCatalog_ = computedWithCatalog_ || result.inputs.input.catalog.has_value();
    computedFor_ = std::move(result.inputs);
    failedFor_.reset();
    failureText_.clear();
    Q_EMIT contentsChanged();
    // Inputs that changed while it ran get their own run.
    if (!upToDate()) {
        schedule();
    }
}

void LibraryState::failed(const QString& text)
{
    // These inputs show the area's text rather than being tried again and again; the next change
    // of an input tries anew.
    failedFor_ = std::move(running_);
    running_.reset();
    failureText_ = text;
    Q_EMIT contentsChanged();
    if (failedFor_ != currentInputs()) {
        schedule();
    }
}

} // namespace djmax::ui
