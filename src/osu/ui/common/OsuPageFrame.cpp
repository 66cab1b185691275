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

void OsuPageFrame::setRefresh(bool refreshable, bool refreshing)
{
    if (refreshable != refreshable_ || refreshing != refreshing_) {
        refreshable_ = refreshable;
        refreshing_ = refreshing;
        Q_EMIT refreshChanged();
    }
}

void OsuPageFrame::refresh()
{
    if (refreshable_) {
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
