#include "osu/ui/common/OsuPageFrame.h"

#include <algorithm>
#include <utility>

namespace osu::ui {

OsuPageFrame::OsuPageFrame(QString tag, bool home, QObject* parent)
    : QObject(parent)
    , tag_(std::move(tag))
    , home_(home)
{
}

void OsuPageFrame::setBackToTopAllowed(bool allowed)
{
    if (allowed != backToTopAllowed_) {
        backToTopAllowed_ = allowed;
        Q_EMIT backToTopAllowedChanged();
    }
}

void OsuPageFrame::offerRefresh(::ui::room::ScreenWork* work)
{
    if (work != refreshWork_) {
        refreshWork_ = work;
        Q_EMIT refreshChanged();
    }
}

void OsuPageFrame::refresh()
{
    if (refreshWork_ != nullptr) {
        Q_EMIT refreshRequested();
    }
}

void OsuPageFrame::report(int index, qreal offset)
{
    index = std::max(index, 0);
    offset = std::max<qreal>(offset, 0);
    if (index != index_ || offset != offset_) {
        index_ = index;
        offset_ = offset;
        Q_EMIT placeChanged();
    }
}

void OsuPageFrame::toTop()
{
    report(0, 0);
}

} // namespace osu::ui
