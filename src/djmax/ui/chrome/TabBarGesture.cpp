/*
 * Turns pointer positions on the tab bar into a tab choice. `press` starts a gesture, `move`
 * settles whether it is a drag or a crosswise swipe, and `release` returns the tab nearest to the
 * drag. Drag positions are counted in tabs, with a whole number at the centre of each. Every
 * ending goes through `reset`, as does a changed bar length or selection.
 */
#include "djmax/ui/chrome/TabBarGesture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace djmax::ui {

namespace {

constexpr float kBarEnd = 12;
constexpr float kStretchLimit = 0.2F;

// Half up and saturating, so a position exactly on a border counts for the later tab.
std::int32_t roundHalfUp(float value)
{
    const double rounded = std::floor(static_cast<double>(value) + 0.5);
    // Written as a negation so that NaN, which fails every comparison, also ends here instead of
    // reaching the cast.
    if (!(rounded > std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace

std::int32_t tabPosition(const std::vector<std::int32_t>& order, std::int32_t selected)
{
    const auto found = std::find(order.begin(), order.end(), selected);
    return found == order.end() ? 0 : static_cast<std::int32_t>(found - order.begin());
}

float tabExtent(float barLength, std::size_t count)
{
    if (count == 0) {
        return 1;
    }
    // A bar of 424 pixels with five tabs gives (424 - 24) / 5 = 80. A bar shorter than its ends
    // would give a negative length, so 1 is used.
    return std::max((barLength - 2 * kBarEnd) / static_cast<float>(count), 1.0F);
}

std::int32_t neighbourTab(const std::vector<std::int32_t>& order, std::int32_t selected, int steps)
{
    if (order.empty()) {
        return selected;
    }
    const auto last = static_cast<std::int64_t>(order.size()) - 1;
    // Added in 64 bits so that a large `steps` cannot overflow before the clamp. In the order 3,
    // 0, 1, 4, 2, two steps from value 1 go from position 2 to 4, which is value 2.
    const std::int64_t target
        = std::clamp<std::int64_t>(std::int64_t { tabPosition(order, selected) } + steps, 0, last);
    return order[static_cast<std::size_t>(target)];
}

TabBarGesture::TabBarGesture(std::vector<std::int32_t> order)
    : order_(std::move(order))
{
}

void TabBarGesture::setBarLength(float pixels)
{
    if (pixels != barLength_) {
        barLength_ = pixels;
        reset();
    }
}

void TabBarGesture::setSelected(std::int32_t value)
{
    if (value != selected_) {
        selected_ = value;
        reset();
    }
}

float TabBarGesture::extent() const
{
    return tabExtent(barLength_, order_.size());
}

std::int32_t TabBarGesture::selectedIndex() const
{
    return tabPosition(order_, selected_);
}

std::int32_t TabBarGesture::lastIndex() const
{
    // Stays at 0 for an empty order, which keeps the clamps that use it valid.
    return std::max<std::int32_t>(static_cast<std::int32_t>(order_.size()) - 1, 0);
}

std::int32_t TabBarGesture::nearestIndex(float position) const
{
    return std::clamp(roundHalfUp(position), 0, lastIndex());
}

void TabBarGesture::press(float along, float across)
{
    reset();
    pressed_ = true;
    downAlong_ = along;
    downAcross_ = across;
    // Ticks are counted from the selected tab, not from the one under the pointer.
    currentIndex_ = selectedIndex();
}

void TabBarGesture::move(float along, float across, bool outside, float slop)
{
    if (!pressed_) {
        return;
    }
    if (outside) {
        reset();
        return;
    }
    if (!dragging_) {
        const float main = std::abs(along - downAlong_);
        const float cross = std::abs(across - downAcross_);
        // With a slop of 8, 10 across and 5 along drops the gesture, and later moves are ignored
        // until the next press. Equal distances decide nothing yet.
        if (cross > slop && cross > main) {
            reset();
            return;
        }
        if (main <= cross || main <= slop) {
            return;
        }
        dragging_ = true;
    }
    const float length = extent();
    const auto last = static_cast<float>(lastIndex());
    // Half a tab is taken off so that centres fall on whole numbers. With tabs of 80, 212 along
    // gives 200 / 80 - 0.5 = 2, the centre of the third tab.
    dragPosition_ = std::clamp((along - kBarEnd) / length - 0.5F, 0.0F, last);
    // Measured from where the gesture began, so the pull does not depend on how often moves arrive.
    stretch_ = std::clamp((along - downAlong_) / length, -kStretchLimit, kStretchLimit);
    const std::int32_t index = nearestIndex(*dragPosition_);
    if (index != currentIndex_) {
        currentIndex_ = index;
        ++ticks_;
    }
}

std::optional<std::int32_t> TabBarGesture::release()
{
    std::optional<std::int32_t> chosen;
    if (pressed_ && dragging_ && !order_.empty()) {
        const float position = dragPosition_.value_or(static_cast<float>(selectedIndex()));
        chosen = order_[static_cast<std::size_t>(nearestIndex(position))];
    }
    // Must follow the choice above, since it clears the drag position.
    reset();
    return chosen;
}

void TabBarGesture::cancel()
{
    reset();
}

void TabBarGesture::reset()
{
    pressed_ = false;
    dragging_ = false;
    dragPosition_.reset();
    stretch_ = 0;
    ticks_ = 0;
}

} // namespace djmax::ui
