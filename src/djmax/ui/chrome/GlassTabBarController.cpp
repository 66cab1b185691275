/*
 * Turns pointer, wheel and key input on the tab bar into requests to select a tab. The drag state
 * lives in a TabBarGesture, which gets positions and lengths as floats, while signals tell QML
 * which properties to read again. A gesture starts with press(), and move() is ignored without
 * one. A choice goes out through select(); selected_ changes when the owner answers with
 * setSelected().
 */
#include "djmax/ui/chrome/GlassTabBarController.h"

#include "djmax/ui/chrome/DjmaxChromeTexts.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QVariantMap>

#include <array>

namespace djmax::ui {

namespace {

// The label is a function pointer, so the table can be constexpr and the QString is made when
// roomTabs() runs. Entry i belongs to TAB_ORDER[i], so both arrays must be reordered together.
struct TabLook {
    QString (*label)();
    const char* icon;
};

// In TAB_ORDER: 首页 3, 曲库 0, 成绩 1, 工具箱 4, 我的 2.
constexpr std::array<TabLook, 5> kTabs = { {
    { &DjmaxChromeTexts::homeTitle, "filled/home" },
    { &DjmaxChromeTexts::libraryTab, "filled/album" },
    { &DjmaxChromeTexts::scoresTab, "filled/emoji_events" },
    { &DjmaxChromeTexts::toolboxTitle, "filled/build" },
    { &DjmaxChromeTexts::mineTab, "outlined/person_outline" },
} };

float dragSlop()
{
    return static_cast<float>(QGuiApplication::styleHints()->startDragDistance());
}

} // namespace

GlassTabBarController::GlassTabBarController(QObject* parent)
    : QObject(parent)
{
    gesture_.setSelected(selected_);
    gesture_.setBarLength(static_cast<float>(barLength_));
}

void GlassTabBarController::setSelected(int value)
{
    if (value != selected_) {
        selected_ = value;
        // Read before the gesture gets the new value, so that QML is told even if that call ends
        // the press.
        const bool wasActive = gesture_.pressed();
        gesture_.setSelected(value);
        Q_EMIT selectedChanged();
        if (wasActive) {
            Q_EMIT gestureChanged();
        }
    }
}

void GlassTabBarController::setBarLength(qreal length)
{
    if (length != barLength_) {
        barLength_ = length;
        gesture_.setBarLength(static_cast<float>(length));
        Q_EMIT geometryChanged();
        Q_EMIT gestureChanged();
    }
}

void GlassTabBarController::setTabs(const QVariantList& tabs)
{
    if (tabs == tabs_) {
        return;
    }
    tabs_ = tabs;
    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(tabs.size()));
    for (const QVariant& tab : tabs) {
        // An entry without a "value" counts as tab 0, because toInt() of an invalid QVariant gives
        // 0.
        order.push_back(tab.toMap().value(QStringLiteral("value")).toInt());
    }
    // The new gesture knows neither selection nor length, so both are handed over again before the
    // signals make QML read them.
    gesture_ = TabBarGesture(std::move(order));
    gesture_.setSelected(selected_);
    gesture_.setBarLength(static_cast<float>(barLength_));
    Q_EMIT tabsChanged();
    Q_EMIT selectedChanged();
    Q_EMIT geometryChanged();
    Q_EMIT gestureChanged();
}

QVariantList GlassTabBarController::roomTabs()
{
    QVariantList tabs;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        tabs.append(
            QVariantMap { { QStringLiteral("value"), TAB_ORDER[i] }, { QStringLiteral("label"), kTabs[i].label() },
                { QStringLiteral("icon"), QString::fromLatin1(kTabs[i].icon) } });
    }
    return tabs;
}

void GlassTabBarController::press(qreal along, qreal across)
{
    gesture_.press(static_cast<float>(along), static_cast<float>(across));
    ticks_ = 0;
    Q_EMIT gestureChanged();
}

void GlassTabBarController::move(qreal along, qreal across, bool outside)
{
    if (!gesture_.pressed()) {
        return;
    }
    gesture_.move(static_cast<float>(along), static_cast<float>(across), outside, dragSlop());
    // Several borders crossed in one move give one tick: if the count goes from 1 to 3, ticks_
    // becomes 3 and the signal goes out once.
    if (gesture_.ticks() > ticks_) {
        ticks_ = gesture_.ticks();
        Q_EMIT tick();
    }
    Q_EMIT gestureChanged();
}

void GlassTabBarController::release()
{
    const std::optional<std::int32_t> chosen = gesture_.release();
    Q_EMIT gestureChanged();
    if (chosen) {
        Q_EMIT select(*chosen);
    }
}

void GlassTabBarController::cancel()
{
    gesture_.cancel();
    Q_EMIT gestureChanged();
}

void GlassTabBarController::click(int position)
{
    // The position is an index in display order, not a tab value: with the room's own tabs,
    // position 1 selects value 0.
    const std::vector<std::int32_t>& order = gesture_.order();
    if (position >= 0 && position < static_cast<int>(order.size())) {
        Q_EMIT select(order[static_cast<std::size_t>(position)]);
    }
}

void GlassTabBarController::step(int steps)
{
    const std::int32_t next = neighbourTab(gesture_.order(), selected_, steps);
    if (next != selected_) {
        Q_EMIT select(next);
    }
}

} // namespace djmax::ui
