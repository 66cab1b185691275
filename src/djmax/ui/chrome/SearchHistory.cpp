#include "djmax/ui/chrome/SearchHistory.h"

#include "core/Failure.h"
#include "core/async/Scope.h"
#include "ui/room/ScreenWork.h"

#include <exception>
#include <optional>
#include <utility>

namespace djmax::ui {

namespace {

/// A write the preferences refuse is expected; the list stays as they hold it.
::ui::room::FailureTexts saveFailures()
{
    ::ui::room::FailureTexts texts;
    texts.known = [general = texts.general](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return general;
        }
        return std::nullopt;
    };
    return texts;
}

} // namespace

SearchHistory::SearchHistory(RecentSearchLog::Writer writer, core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , log_(std::make_shared<RecentSearchLog>(std::move(writer)))
    // The work ends every failure itself and hands the unexpected ones to `report`.
    , scope_(core::Scope::failuresHandledByTasks())
    , work_(new ::ui::room::ScreenWork(
          scope_, saveFailures(),
          [report = std::move(report)](std::exception_ptr failure) {
              if (report) {
                  report(std::move(failure));
              }
          },
          this))
{
    // Done, or failed: either way the list may have moved and the next save may start.
    connect(work_, &::ui::room::ScreenWork::ended, this, [this] {
        Q_EMIT recentSearchesChanged();
        saveNext();
    });
}

SearchHistory::~SearchHistory()
{
    // A save already running ends on its worker; it holds the log itself.
    delete work_;
}

void SearchHistory::setPublished(std::vector<std::string> recent)
{
    const std::vector<std::string> before = log_->current();
    log_->published(std::move(recent));
    if (log_->current() != before) {
        Q_EMIT recentSearchesChanged();
    }
}

QStringList SearchHistory::recentSearches() const
{
    QStringList list;
    for (const std::string& entry : log_->current()) {
        list.append(QString::fromStdString(entry));
    }
    return list;
}

void SearchHistory::submit(const QString& query)
{
    runSave([text = query.toStdString()](RecentSearchLog& log) { log.save(text); });
}

void SearchHistory::clear()
{
    runSave([](RecentSearchLog& log) { log.clear(); });
}

void SearchHistory::runSave(std::function<void(RecentSearchLog&)> save)
{
    waiting_.push_back(std::move(save));
    saveNext();
}

void SearchHistory::saveNext()
{
    if (work_->busy() || waiting_.empty()) {
        return;
    }
    auto save = std::move(waiting_.front());
    waiting_.pop_front();
    work_->start([log = log_, save = std::move(save)] { save(*log); }, [] {});
}

} // namespace djmax::ui
