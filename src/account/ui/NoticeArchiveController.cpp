#include "account/ui/NoticeArchiveController.h"

#include "account/ui/AccountFailures.h"
#include "account/ui/AccountUi.h"

#include "account/ServiceNotices.h"

#include "core/async/OffMain.h"
#include "ui/design/PlatformUi.h"
#include "ui/room/ScreenWork.h"

#include <QQmlEngine>

#include <algorithm>
#include <unordered_set>

namespace account::ui {

NoticeArchiveController::NoticeArchiveController(QObject* parent)
    : QObject(parent)
{
}

NoticeArchiveController::~NoticeArchiveController()
{
    work_.reset();
    // A page request uses the service notices, which may go right after the screen: it is waited
    // for, and being cancelled it ends at once.
    if (scope_) {
        core::runOffMain([this] { scope_->cancelAndJoin(); });
    }
}

void NoticeArchiveController::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    notices_ = engine != nullptr ? AccountUi::of(*engine)->notices() : nullptr;
    if (notices_ != nullptr) {
        view_.items = notices_->state().value().notices;
        scope_.emplace(design::PlatformUi::scopeFor(*this));
        work_ = std::make_unique<::ui::room::ScreenWork>(
            *scope_, noticeFailures(), design::PlatformUi::of(*engine)->failureHandler());
        connect(work_.get(), &::ui::room::ScreenWork::busyChanged, this, &NoticeArchiveController::follow);
        connect(work_.get(), &::ui::room::ScreenWork::errorTextChanged, this, &NoticeArchiveController::follow);
    }
    rebuild();
    load(0);
}

void NoticeArchiveController::load(std::int32_t offset)
{
    if (work_ == nullptr || work_->busy()) {
        return;
    }
    lastOffset_ = offset;
    ServiceNotices* notices = notices_;
    work_->start([notices, offset] { return notices->archive(offset); },
        [this, offset](NoticePage page) { apply(offset, std::move(page.first), page.second); });
}

void NoticeArchiveController::follow()
{
    view_.loading = work_->busy();
    view_.error.reset();
    if (!work_->errorText().isEmpty()) {
        view_.error = work_->errorText().toStdString();
    }
    rebuild();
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
