#include "app/StartupMilestones.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <array>

namespace app {

namespace {

// A button that has stayed where it is this long, fully faded in, has finished its entrance.
constexpr int kRestMillis = 60;

// The button that takes each step of the guide on: the welcome's "开始设置", the connection's
// "暂时先看看" (nothing typed, nothing saved), the appearance's "下一步" and the finish.
constexpr std::array<const char*, 4> kGuideForward { "onboarding-start", "onboarding-skip",
    "onboarding-appearance-next", "onboarding-finish" };

// The shown item named `name` in the visible part of the tree under `from`, or null.
QQuickItem* shown(QQuickItem* from, const QString& name)
{
    for (QQuickItem* child : from->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0) {
            continue;
        }
        if (child->objectName() == name) {
            return child;
        }
        if (QQuickItem* found = shown(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// No fade over `item` or under way on it.
bool fullyFadedIn(const QQuickItem* item)
{
    for (; item != nullptr; item = item->parentItem()) {
        if (item->opacity() < 1) {
            return false;
        }
    }
    return true;
}

} // namespace

StartupMilestones::StartupMilestones(QQuickWindow& window, Print print)
    : QObject(&window)
    , window_(window)
    , print_(std::move(print))
    , again_(new QTimer(this))
{
    // A button at rest draws no more frames: it is looked at again until it is reported.
    again_->setSingleShot(true);
    again_->setInterval(kRestMillis);
    connect(again_, &QTimer::timeout, this, &StartupMilestones::look);
    connect(
        &window_, &QQuickWindow::frameSwapped, this, [this] { print_(QStringLiteral("first-frame")); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    connect(&window_, &QQuickWindow::frameSwapped, this, &StartupMilestones::look, Qt::QueuedConnection);
}

void StartupMilestones::look()
{
    QQuickItem* root = window_.contentItem();
    if (!signIn_) {
        if (QQuickItem* guest = shown(root, QStringLiteral("login-guest")); guest != nullptr && guest->isEnabled()) {
            signIn_ = true;
            printAt(QStringLiteral("sign-in"), guest->mapToScene(QPointF(guest->width() / 2, guest->height() / 2)));
        }
    }
    // The chrome gives way to the first-run guide, and shows under the loading cover.
    if (!room_ && shown(root, QStringLiteral("room-chrome")) != nullptr
        && shown(root, QStringLiteral("room-loading")) == nullptr) {
        room_ = true;
        print_(QStringLiteral("room"));
    }
    if (!room_) {
        lookAtGuide(root);
        return;
    }
    lookAtSheet(root, QStringLiteral("release-notes-close"), QStringLiteral("notes"), notes_);
    lookAtSheet(root, QStringLiteral("notification-purpose-decline"), QStringLiteral("prompt"), prompt_);
    if (QQuickItem* chrome = shown(root, QStringLiteral("room-chrome"))) {
        // The page the tab's pane holds once it is made, named "page:home:<tab>".
        const auto* tab = chrome->property("tabPageItem").value<QQuickItem*>();
        const QString name = tab == nullptr || !tab->isVisible() ? QString() : tab->objectName();
        if (!name.isEmpty() && name != tab_) {
            tab_ = name;
            print_(QStringLiteral("tab ") + name);
        }
    }
}

void StartupMilestones::lookAtGuide(QQuickItem* root)
{
    QQuickItem* guide = shown(root, QStringLiteral("room-guide"));
    if (guide != nullptr && !guide_) {
        guide_ = true;
        print_(QStringLiteral("guide"));
    }
    QQuickItem* button = nullptr;
    // The step that leaves while the next one enters takes no input.
    for (std::size_t i = 0; guide != nullptr && button == nullptr && i < kGuideForward.size(); ++i) {
        QQuickItem* found = shown(guide, QString::fromLatin1(kGuideForward[i]));
        button = found != nullptr && found->isEnabled() && found != step_.reported ? found : nullptr;
    }
    if (button == nullptr) {
        return;
    }
    switch (settle(step_, button)) {
    case Rest::Moving:
        break;
    case Rest::InWindow:
        step_.reported = button;
        printAt(QStringLiteral("step"), step_.centre);
        break;
    case Rest::Below:
        // A long step: its button is further down the page, which the reader scrolls.
        if (step_.centre != step_.below) {
            step_.below = step_.centre;
            print_(QStringLiteral("step-below"));
        }
        break;
    }
}

void StartupMilestones::lookAtSheet(QQuickItem* root, const QString& buttonName, const QString& word, Sheet& sheet)
{
    QQuickItem* button = shown(root, buttonName);
    if (sheet.button.reported == nullptr) {
        if (button != nullptr && button->isEnabled() && settle(sheet.button, button) == Rest::InWindow) {
            sheet.button.reported = button;
            printAt(word, sheet.button.centre);
        }
    } else if (!sheet.closed && button == nullptr) {
        sheet.closed = true;
        print_(word + QStringLiteral("-closed"));
    }
}

StartupMilestones::Rest StartupMilestones::settle(Settling& settling, QQuickItem* button)
{
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    if (button != settling.pending || centre != settling.centre || !fullyFadedIn(button)) {
        settling.pending = button;
        settling.centre = centre;
        settling.since.start();
    } else if (settling.since.elapsed() >= kRestMillis) {
        const bool inWindow
            = centre.x() >= 0 && centre.y() >= 0 && centre.x() < window_.width() && centre.y() < window_.height();
        return inWindow ? Rest::InWindow : Rest::Below;
    }
    again_->start();
    return Rest::Moving;
}

void StartupMilestones::printAt(const QString& word, QPointF centre)
{
    print_(QStringLiteral("%1 %2 %3").arg(word).arg(qRound(centre.x())).arg(qRound(centre.y())));
}

} // namespace app
