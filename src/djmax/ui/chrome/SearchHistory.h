#pragma once

#include "djmax/ui/chrome/RecentSearches.h"

#include "core/async/Scope.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui::room {
class ScreenWork;
}

namespace djmax::ui {

/// The recent searches of the search dock for one data space: what the preferences published,
/// and the searches made here, saved one at a time on a worker through the writer. Main thread
/// only; a save still running when it goes ends on its worker.
class SearchHistory : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps the search history of its data space.")
    Q_PROPERTY(QStringList recentSearches READ recentSearches NOTIFY recentSearchesChanged FINAL)
    /// The save that runs.
    Q_PROPERTY(ui::room::ScreenWork* work READ work CONSTANT FINAL)

public:
    /// `writer` stores the joined list in the preferences; it blocks and runs on a worker. A write
    /// the preferences refuse leaves the list as they hold it; any other failure goes to `report`.
    SearchHistory(RecentSearchLog::Writer writer, core::Scope::FailureHandler report, QObject* parent = nullptr);
    ~SearchHistory() override;

    /// The recent searches the preferences published.
    void setPublished(std::vector<std::string> recent);

    [[nodiscard]] QStringList recentSearches() const;
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }

    /// Enter in the search field: saves a query that is not blank.
    Q_INVOKABLE void submit(const QString& query);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void recentSearchesChanged();

private:
    void runSave(std::function<void(RecentSearchLog&)> save);
    /// Starts the oldest waiting save unless one runs: saves run one at a time, in the order asked,
    /// so a later search always ends up the newest.
    void saveNext();

    std::shared_ptr<RecentSearchLog> log_;
    core::Scope scope_;
    ::ui::room::ScreenWork* work_;
    std::deque<std::function<void(RecentSearchLog&)>> waiting_;
};

} // namespace djmax::ui
