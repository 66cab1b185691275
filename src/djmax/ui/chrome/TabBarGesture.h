#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace djmax::ui {

/// The room's tab values in the order the tab bar shows them: 首页, 曲库, 成绩, 工具箱, 我的.
inline const std::vector<std::int32_t> TAB_ORDER = { 3, 0, 1, 4, 2 };

/// The position of `selected` in `order`; 0 when it is not there.
[[nodiscard]] std::int32_t tabPosition(const std::vector<std::int32_t>& order, std::int32_t selected);

/// One tab's length along a bar of `barLength` pixels: the bar less its 12 dp ends, shared
/// out, never below one pixel so positions stay finite before the first measurement.
[[nodiscard]] float tabExtent(float barLength, std::size_t count);

/// The tab value `steps` positions away from `selected`, stopping at either end; the keyboard
/// and the wheel move the selection this way.
[[nodiscard]] std::int32_t neighbourTab(const std::vector<std::int32_t>& order, std::int32_t selected, int steps);

/// The press-and-drag selection of the glass tab bar, as positions along and across the bar in
/// its own pixels. A drag moves a fractional position under the pointer and commits the nearest
/// tab when released inside the bar; leaving the bar, a second pointer or a crosswise swipe end
/// the gesture without a selection. A plain click selects through the tab item, not here.
class TabBarGesture {
public:
    explicit TabBarGesture(std::vector<std::int32_t> order = TAB_ORDER);

    /// A new measurement or selection restarts the handler: a gesture in progress is dropped.
    void setBarLength(float pixels);
    void setSelected(std::int32_t value);

    void press(float along, float across);
    /// A pointer move; `outside` when it left the bar, which ends the gesture.
    void move(float along, float across, bool outside, float slop);
    /// The finger lifted: the tab value chosen by a drag, or none.
    [[nodiscard]] std::optional<std::int32_t> release();
    /// Ends the gesture without a selection (cancel, second pointer, leaving the bar).
    void cancel();

    [[nodiscard]] bool pressed() const { return pressed_; }
    [[nodiscard]] bool dragging() const { return dragging_; }
    [[nodiscard]] std::optional<float> dragPosition() const { return dragPosition_; }
    /// The pull along the bar in tab lengths, from −0.2 to 0.2.
    [[nodiscard]] float stretch() const { return stretch_; }
    /// How many tab borders the drag has crossed: one haptic tick each.
    [[nodiscard]] int ticks() const { return ticks_; }
    [[nodiscard]] float extent() const;
    [[nodiscard]] std::int32_t selectedIndex() const;
    [[nodiscard]] std::int32_t lastIndex() const;
    [[nodiscard]] const std::vector<std::int32_t>& order() const { return order_; }

private:
    void reset();
    [[nodiscard]] std::int32_t nearestIndex(float position) const;

    std::vector<std::int32_t> order_;
    std::int32_t selected_ = 3;
    float barLength_ = 1;
    bool pressed_ = false;
    bool dragging_ = false;
    float downAlong_ = 0;
    float downAcross_ = 0;
    std::int32_t currentIndex_ = 0;
    std::optional<float> dragPosition_;
    float stretch_ = 0;
    int ticks_ = 0;
};

} // namespace djmax::ui
