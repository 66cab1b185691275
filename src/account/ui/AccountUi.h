#pragma once

#include <QObject>

class QQmlEngine;

namespace account {
class ServiceNotices;
}

namespace ui {
class UpdatePanelController;
}

namespace account::ui {

/// What the account screens of one QML engine work with: the process's service notices and the
/// app's update panel. The app shell fills it before it loads any QML; the screens' controllers
/// find it through their engine.
class AccountUi : public QObject {
    Q_OBJECT

public:
    explicit AccountUi(QObject* parent = nullptr);

    /// The instance of `engine`, made on first use and kept by the engine.
    [[nodiscard]] static AccountUi* of(QQmlEngine& engine);

    /// Null until the shell sets it; the screens then show nothing.
    [[nodiscard]] ServiceNotices* notices() const { return notices_; }
    void setNotices(ServiceNotices* notices) { notices_ = notices; }

    /// The update panel that the force announcement opens; null until the shell sets it, and the
    /// announcement then offers none. The shell keeps it alive.
    [[nodiscard]] ::ui::UpdatePanelController* updatePanel() const { return updatePanel_; }
    void setUpdatePanel(::ui::UpdatePanelController* panel) { updatePanel_ = panel; }

private:
    ServiceNotices* notices_ = nullptr;
    ::ui::UpdatePanelController* updatePanel_ = nullptr;
};

} // namespace account::ui
