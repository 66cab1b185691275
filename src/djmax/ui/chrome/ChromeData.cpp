/*
 * Gathers what the pages show and signals when it is replaced. Values arrive from two followed
 * flows or through single setters, and both ways store first and emit afterwards, so a handler
 * reads the new state. Recent searches live in a log that is shared with the saves: a save runs on
 * the io dispatcher, then posts back to the main one to announce the list.
 */
#include "djmax/ui/chrome/ChromeData.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"
#include "djmax/domain/Catalog.h"

#include <QPointer>

#include <chrono>
#include <utility>

namespace djmax::ui {

// The log's callback captures the shared box, not the writer inside it, so setRecentSearchWriter()
// can fill the box later; until then a save's text is dropped. writer_ must stay declared before
// recent_, whose initializer copies it.
ChromeData::ChromeData(QObject* parent)
    : QObject(parent)
    , writer_(std::make_shared<RecentSearchLog::Writer>())
    , recent_(std::make_shared<RecentSearchLog>([writer = writer_](std::string_view stored) {
        if (*writer) {
            (*writer)(stored);
        }
    }))
    // A failed write leaves the list as the preferences hold it; the user may search again.
    , scope_(std::make_unique<core::Scope>([](std::exception_ptr) {}))
{
}

ChromeData::~ChromeData()
{
    // A save already running ends on its worker; it holds the log and the writer itself.
    scope_->cancel();
}

void ChromeData::follow(const core::StateFlow<AppData>& flow)
{
    // Applied within the call, so the pages have data before the dispatcher delivers an update.
    setAppData(flow.value());
    // A delivery may still be queued when this object is destroyed; the QPointer is then null and
    // the delivery does nothing.
    const QPointer<ChromeData> self(this);
    dataSubscription_ = flow.subscribe(core::Dispatchers::main(), [self](const AppData& data) {
        if (self) {
            self->setAppData(data);
        }
    });
}

void ChromeData::followSteam(const core::StateFlow<SteamState>& flow, std::string region)
{
    setSteam(flow.value(), region);
    const QPointer<ChromeData> self(this);
    steamSubscription_ = flow.subscribe(core::Dispatchers::main(), [self, region](const SteamState& steam) {
        if (self) {
            self->setSteam(steam, region);
        }
    });
}

void ChromeData::setAppData(const AppData& data)
{
    // Rebuilding the index is skipped while the published holder equals the one held.
    if (data.catalog != catalogHolder_) {
        catalogHolder_ = data.catalog;
        if (catalogHolder_) {
            // The index borrows the published catalog, which the holder keeps alive.
            auto holder = std::make_shared<const Shared<Catalog>>(*catalogHolder_);
            // The aliasing constructor points at the catalog but shares ownership of `holder`, so
            // the index can keep using it after catalogHolder_ has moved on.
            library_ = LibraryIndex(std::shared_ptr<const Catalog>(holder, &holder->get()));
        } else {
            library_ = LibraryIndex();
        }
    }
    if (data.snapshots != snapshotHolders_) {
        snapshotHolders_ = data.snapshots;
        // emplace() does not overwrite, so without clearing first a mode already present would
        // keep its old snapshot, and a mode no longer published would remain.
        snapshots_.clear();
        for (const auto& [mode, snapshot] : snapshotHolders_) {
            snapshots_.emplace(mode, *snapshot);
        }
    }
    events_ = data.events;
    busy_ = data.busy;
    error_ = data.error;
    recent_->published(data.preferences.recentSearches);
    Q_EMIT changed();
    Q_EMIT recentSearchesChanged();
}

// catalogHolder_ is left alone, so a later setAppData() whose catalog equals that holder keeps the
// catalog set here.
void ChromeData::setCatalog(std::shared_ptr<const Catalog> catalog)
{
    library_ = LibraryIndex(std::move(catalog));
    Q_EMIT changed();
}

void ChromeData::setSnapshots(std::map<std::int32_t, Snapshot> snapshots)
{
    snapshots_ = std::move(snapshots);
    Q_EMIT changed();
}

void ChromeData::setEvents(std::vector<RecommendationEvent> events)
{
    events_ = std::move(events);
    Q_EMIT changed();
}

void ChromeData::setSteam(SteamState steam, std::string region)
{
    steam_ = std::move(steam);
    region_ = std::move(region);
    Q_EMIT changed();
}

void ChromeData::setRecordStatus(bool busy, std::optional<std::string> error)
{
    busy_ = busy;
    error_ = std::move(error);
    Q_EMIT changed();
}

void ChromeData::setHomeRefresh(std::optional<HomeRefreshResult> result)
{
    homeRefresh_ = std::move(result);
    Q_EMIT changed();
}

void ChromeData::setClock(Clock clock)
{
    clock_ = std::move(clock);
    Q_EMIT changed();
}

void ChromeData::setRecentSearches(std::vector<std::string> recent)
{
    recent_->published(std::move(recent));
    Q_EMIT recentSearchesChanged();
}

void ChromeData::setRecentSearchWriter(RecentSearchLog::Writer writer)
{
    *writer_ = std::move(writer);
}

// The pointer leads into snapshots_ and is valid until setSnapshots() or setAppData() replaces the
// map; a mode without a snapshot gives null.
const Snapshot* ChromeData::snapshot(std::int32_t mode) const
{
    const auto found = snapshots_.find(mode);
    return found == snapshots_.end() ? nullptr : &found->second;
}

// Milliseconds since the Unix epoch, unless a clock was set, whose value is returned as it is.
std::int64_t ChromeData::now() const
{
    if (clock_) {
        return clock_();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

QStringList ChromeData::recentSearches() const
{
    QStringList list;
    for (const std::string& entry : recent_->current()) {
        list.append(QString::fromStdString(entry));
    }
    return list;
}

void ChromeData::submitSearch(const QString& query)
{
    // Converted here so that the worker gets its own copy and does not depend on the caller's
    // string.
    const std::string text = query.toStdString();
    runSave([text](RecentSearchLog& log) { log.save(text); });
}

void ChromeData::clearRecentSearches()
{
    runSave([](RecentSearchLog& log) { log.clear(); });
}

// The task shares ownership of the log, so the save can finish after this object is gone. `self`
// is tested only on the main dispatcher, where the signal is emitted. If `save` throws, the post
// is skipped and no signal follows.
void ChromeData::runSave(std::function<void(RecentSearchLog&)> save)
{
    scope_->launch(core::Dispatchers::io(), [log = recent_, save = std::move(save), self = QPointer(this)] {
        save(*log);
        core::Dispatchers::main().post([self] {
            if (self) {
                Q_EMIT self->recentSearchesChanged();
            }
        });
    });
}

} // namespace djmax::ui
