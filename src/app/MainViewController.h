#pragma once

#include <QUrl>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickView;

namespace ui {
class DesktopLinks;
class UpdatePanelController;
} // namespace ui

namespace design {
class TransientMessages;
}

namespace app {

class AccountGraphs;
class Application;

/// The one entry the shell calls for a window's root, and the owner of the QML engine every root
/// view shares: the first call creates the process's Application, starts it and hands the
/// account screens its notices and an update panel over its update checker, and serves the players'
/// QQ avatars as "image://qq-avatars/"; every call gives a full-window view of the root content, a
/// new one or the one the launch screen is in.
///
/// It ends in one order: the engine first, with every QML object and singleton made in it (the
/// rooms, the sign-in's and the hub's services), then what they use: the update panel, the account
/// graphs and last the application, which ends its tasks and closes the open graph. The views that
/// show its roots go before it.
class MainViewController {
public:
    using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

    /// `makeApplication` runs on the first call only.
    explicit MainViewController(ApplicationFactory makeApplication);
    ~MainViewController();
    MainViewController(const MainViewController&) = delete;
    MainViewController& operator=(const MainViewController&) = delete;

    /// The engine of the root views; the launch screen uses it before the first call.
    [[nodiscard]] QQmlEngine& engine() { return *engine_; }

    /// A new view showing the root content. Failures of building or starting the application pass
    /// out of the first call (the app cannot start then).
    [[nodiscard]] std::unique_ptr<QQuickView> makeRootView();

    /// Shows the root content in `view`, in place of what it showed (the launch screen); `view`
    /// uses the controller's engine. Fails as makeRootView() does.
    void showRoot(QQuickView& view);

    /// The application, once the first call made it.
    [[nodiscard]] Application* application() const { return application_.get(); }

    /// Where the root content lives.
    [[nodiscard]] static QUrl rootContentUrl();

private:
    ApplicationFactory makeApplication_;
    // The message bar the root's host shows: every screen and room is handed this one.
    design::TransientMessages& messages_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<AccountGraphs> graphs_;
    // Declared after the application they use, so they go first.
    std::unique_ptr<ui::DesktopLinks> links_;
    std::unique_ptr<ui::UpdatePanelController> updatePanel_;
    // Declared last, so it goes first: its objects use everything above.
    std::unique_ptr<QQmlEngine> engine_;
};

} // namespace app
