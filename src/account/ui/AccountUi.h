#pragma once

#include <QObject>

#include <functional>

class QQmlEngine;

namespace account {
class ServiceNotices;
}

namespace account::ui {

/// What the account screens of one QML engine work with: the process's service notices and the
/// way to the app's update. The app shell fills it before it loads any QML; the screens' controllers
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

    /// Opens the app's update; nothing until the shell sets it.
    void setUpdateOpener(std::function<void()> opener) { updateOpener_ = std::move(opener); }
    void openUpdate() const;

private:
    ServiceNotices* notices_ = nullptr;
    std::function<void()> updateOpener_;
};

} // namespace account::ui
