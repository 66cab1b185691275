#include "djmax/ui/chrome/SearchHistory.h"

#include "core/Failure.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/Scope.h"

#include <QPointer>

#include <utility>

namespace djmax::ui {

SearchHistory::SearchHistory(RecentSearchLog::Writer writer, core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , log_(std::make_shared<RecentSearchLog>(std::move(writer)))
    , scope_(std::make_unique<core::Scope>([report = std::move(report)](std::exception_ptr failure) {
        if (report) {
            report(std::move(failure));
        }
    }))
{
}

SearchHistory::~SearchHistory()
{
    // A save already running ends on its worker; it holds the log itself.
    scope_->cancel();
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
    if (saving_ || waiting_.empty()) {
        return;
    }
    saving_ = true;
    auto save = std::move(waiting_.front());
    waiting_.pop_front();
    scope_->launch(core::Dispatchers::io(), [log = log_, save = std::move(save), self = QPointer(this)] {
        // Done, or failed: either way the next save may start.
        const auto finished = [self] {
            core::Dispatchers::main().post([self] {
                if (self) {
                    self->saving_ = false;
                    Q_EMIT self->recentSearchesChanged();
                    self->saveNext();
                }
            });
        };
        try {
            save(*log);
        } catch (const core::Failure&) {
            // A failed write leaves the list as the preferences hold it; the user may search again.
        } catch (...) {
            finished();
            throw;
        }
        finished();
    });
}

} // namespace djmax::ui
