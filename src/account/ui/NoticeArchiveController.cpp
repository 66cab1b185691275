#include "account/ui/NoticeArchiveController.h"

#include "account/ui/AccountUi.h"

#include "account/ServiceNotices.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/async/OffMain.h"

#include <QPointer>
#include <QQmlEngine>

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace account::ui {

NoticeArchiveController::NoticeArchiveController(QObject* parent)
    : QObject(parent)
    // Page requests fail only in ways the archive shows; nothing reaches the handler.
    , scope_([](std::exception_ptr) {})
{
}

NoticeArchiveController::~NoticeArchiveController()
{
    scope_.cancel();
    // A page request uses the service notices, which may go right after the screen: it is waited
    // for, and being cancelled it ends at once.
    core::runOffMain([this] { scope_.cancelAndJoin(); });
}

void NoticeArchiveController::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    notices_ = engine != nullptr ? AccountUi::of(*engine)->notices() : nullptr;
    if (notices_ != nullptr) {
        view_.items = notices_->state().value().notices;
    }
    rebuild();
    load(0);
}

void NoticeArchiveController::load(std::int32_t offset)
{
    if (view_.loading || notices_ == nullptr) {
        return;
    }
    view_.loading = true;
    view_.error.reset();
    lastOffset_ = offset;
    rebuild();
    ServiceNotices* notices = notices_;
    scope_.launch(core::Dispatchers::io(), [self = QPointer(this), notices, offset] {
        std::optional<NoticePage> page;
        std::string failure;
        try {
            page = notices->archive(offset);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        core::Dispatchers::main().post([self, offset, page = std::move(page), failure]() mutable {
            if (self == nullptr) {
                return;
            }
            if (page) {
                self->apply(offset, std::move(page->first), page->second);
            } else {
                self->fail(failure.empty() ? "公告暂不可用，请重试" : failure);
            }
        });
    });
}

void NoticeArchiveController::apply(
    std::int32_t offset, std::vector<ServiceNotice> page, std::optional<std::int32_t> next)
{
    if (offset == 0) {
        view_.items.clear();
    }
    view_.items.insert(view_.items.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    // Of repeated ids the first listed stays: earlier pages before the new one.
    std::unordered_set<std::string> seen;
    std::erase_if(view_.items, [&](const ServiceNotice& notice) { return !seen.insert(notice.id).second; });
    view_.nextOffset = next;
    view_.loading = false;
    rebuild();
}

void NoticeArchiveController::fail(std::string message)
{
    view_.error = std::move(message);
    view_.loading = false;
    rebuild();
}

void NoticeArchiveController::rebuild()
{
    listItems_.apply(noticeListItems(view_));
    if (open_) {
        detailItems_.apply(noticeDetailItems(*open_));
    }
}

void NoticeArchiveController::open(const QString& id)
{
    const std::string wanted = id.toStdString();
    const auto found = std::find_if(
        view_.items.begin(), view_.items.end(), [&](const ServiceNotice& notice) { return notice.id == wanted; });
    if (found == view_.items.end()) {
        return;
    }
    open_ = *found;
    detailItems_.apply(noticeDetailItems(*open_));
    Q_EMIT detailChanged();
    if (notices_ != nullptr) {
        notices_->acknowledge(*open_);
    }
}

void NoticeArchiveController::back()
{
    if (open_) {
        open_.reset();
        Q_EMIT detailChanged();
        return;
    }
    Q_EMIT closeRequested();
}

void NoticeArchiveController::retry()
{
    load(lastOffset_);
}

void NoticeArchiveController::loadMore()
{
    if (view_.nextOffset) {
        load(*view_.nextOffset);
    }
}

} // namespace account::ui
