#pragma once

#include "djmax/ui/library/LibraryContents.h"
#include "djmax/ui/library/LibraryQuery.h"

#include <QFutureWatcher>
#include <QObject>

#include <optional>
#include <string>

namespace djmax::ui {
class AliasSearchController;
class DjmaxRoomController;
} // namespace djmax::ui

namespace app {

/// The DJMAX room's alias search, kept beside the room (a child of it) for the "alias-search" page:
/// it holds the typed query, matches it against the catalog with the library's search (titles,
/// composers and the alias dictionary of the room's library) on a worker, and hands the page the
/// room's key mode and records with the matches. Only the latest query publishes; the previous
/// matches stay on the page until then. Main thread only.
class AliasSearchFeed : public QObject {
    Q_OBJECT

public:
    /// The feed of `room`, made beside it on first use.
    [[nodiscard]] static AliasSearchFeed* of(djmax::ui::DjmaxRoomController& room);
    ~AliasSearchFeed() override;

    [[nodiscard]] djmax::ui::AliasSearchController* page() const { return page_; }
    [[nodiscard]] const std::string& query() const { return query_; }
    void setQuery(std::string query);
    /// The matches on the page were computed for the current query and catalog.
    [[nodiscard]] bool current() const { return computedFor_ == searchInput(); }

Q_SIGNALS:
    /// New matches reached the page.
    void resultsChanged();

private:
    explicit AliasSearchFeed(djmax::ui::DjmaxRoomController& room);

    /// What the search reads: the catalog, supplements, title language, aliases and query; a blank
    /// query reads nothing, so it never waits for the catalog.
    [[nodiscard]] djmax::ui::LibraryQuery searchInput() const;
    void search();
    void finished();
    /// Hands the page what it shows, while its route is on screen; later otherwise.
    void update();

    djmax::ui::DjmaxRoomController& room_;
    djmax::ui::AliasSearchController* page_;
    std::string query_;
    djmax::ui::LibraryContents results_;
    std::optional<djmax::ui::LibraryQuery> computedFor_;
    std::optional<djmax::ui::LibraryQuery> running_;
    bool dirty_ = true;
    QFutureWatcher<djmax::ui::LibraryContents> watcher_;
};

} // namespace app
