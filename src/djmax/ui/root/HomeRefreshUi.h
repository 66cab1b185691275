#pragma once

#include "djmax/ui/context/HomeRefreshPart.h"

#include "core/async/Scope.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace core {
class MainDispatcher;
} // namespace core

namespace ui::room {
class ScreenWork;
} // namespace ui::room

namespace djmax::ui {

/// The home refresh that the account host shares between its game rooms ("djmax", "osu"): it knows
/// which room's home is on screen, runs one refresh at a time (the room's content and the host's
/// public check side by side, each under its own limit) and turns the problems into one result
/// message for the home that asked, while that home is still on screen. The host makes one per
/// owner. Main only.
class HomeRefreshUi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account host makes the home refresh.")
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    /// The refresh that runs; it ends also when the host's scope drops it before it began.
    Q_PROPERTY(ui::room::ScreenWork* work READ work CONSTANT FINAL)
    Q_PROPERTY(QString resultGame READ resultGame NOTIFY changed FINAL)
    /// Empty while there is none.
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)

public:
    /// The host's side: its checks (problem texts, on a worker, given whether this is the first entry),
    /// the process's one-shot start-up gate, and what to call after a posted result.
    struct Host {
        std::function<std::vector<std::string>(bool firstEntry)> publicCheck;
        std::function<bool()> claimStartup;
        std::function<void()> onFinished;
    };

    /// Refreshes run as tasks of `scope` (the host's), and report on `main`; both outlive this. A
    /// failure the parts did not turn into a problem text goes to `report`.
    HomeRefreshUi(core::Scope& scope, core::MainDispatcher& main, Host host, core::Scope::FailureHandler report,
        QObject* parent = nullptr);
    ~HomeRefreshUi() override;

    /// A room tells whether its home is on screen; leaving it drops that room's result message.
    void markHome(const std::string& game, bool showing);
    /// Starts a refresh of `game` unless one runs (then nothing happens); returns at once.
    void refresh(const std::string& game, HomeRefreshBlock content = {}, bool firstEntry = false);
    /// The refresh of the first home entered in this process: only while that home shows, and only once.
    void enterFirstHome(const std::string& game, HomeRefreshBlock content = {});

    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }
    [[nodiscard]] QString resultGame() const;
    [[nodiscard]] QString message() const;
    [[nodiscard]] const std::optional<std::string>& messageText() const { return message_; }
    [[nodiscard]] bool showing(const std::string& game) const { return visible_.contains(game); }

Q_SIGNALS:
    void changed();

private:
    void finish(const std::string& game, std::vector<std::string> problems);

    core::Scope& scope_;
    Host host_;
    ::ui::room::ScreenWork* work_;
    std::optional<std::string> resultGame_;
    std::optional<std::string> message_;
    std::set<std::string, std::less<>> visible_;
    bool reportResult_ = false;
};

} // namespace djmax::ui
