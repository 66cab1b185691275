#include "account/ui/NoticeEntryController.h"

#include "account/ui/AccountUi.h"

#include "account/ServiceNotices.h"

#include <QQmlEngine>

namespace account::ui {

NoticeEntryController::NoticeEntryController(QObject* parent)
    : QObject(parent)
{
}

NoticeEntryController::~NoticeEntryController()
{
    if (open_ && notices_ != nullptr) {
        notices_->manual(false);
    }
}

void NoticeEntryController::componentComplete()
{
    QQmlEngine* engine = qmlEngine(this);
    notices_ = engine != nullptr ? AccountUi::of(*engine)->notices() : nullptr;
}

void NoticeEntryController::setOpen(bool open)
{
    if (open_ == open) {
        return;
    }
    open_ = open;
    if (notices_ != nullptr) {
        notices_->manual(open);
    }
    Q_EMIT openChanged();
}

} // namespace account::ui
