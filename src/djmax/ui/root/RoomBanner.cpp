#include "djmax/ui/root/RoomBanner.h"

#include "djmax/data/DataTexts.h"

#include "core/async/MainDispatcher.h"

#include <utility>

namespace djmax::ui {

RoomBanner::RoomBanner(core::MainDispatcher& main, std::function<void()> retry, QObject* parent)
    : QObject(parent)
    , main_(main)
    , retry_(std::move(retry))
{
}

RoomBanner::~RoomBanner()
{
    timer_.cancel();
}

bool RoomBanner::isUpdate(std::string_view message)
{
    return message.starts_with(djmax::texts::kRecordsUpdatedPrefix);
}

std::int64_t RoomBanner::showMillis(std::string_view message)
{
    return isUpdate(message) ? 2500 : 5000;
}

void RoomBanner::offer(const std::string& message, bool suppressed)
{
    timer_.cancel();
    const bool update = isUpdate(message);
    if (suppressed && !update) {
        setVisible(false);
        return;
    }
    message_ = Message { message, !update };
    visible_ = true;
    Q_EMIT changed();
    timer_ = main_.postDelayed(showMillis(message), [this] { setVisible(false); });
}

void RoomBanner::hide()
{
    timer_.cancel();
    setVisible(false);
}

void RoomBanner::setVisible(bool visible)
{
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    Q_EMIT changed();
}

QString RoomBanner::text() const
{
    return message_ ? QString::fromStdString(message_->text) : QString();
}

void RoomBanner::retry()
{
    if (retry_) {
        retry_();
    }
}

} // namespace djmax::ui
