#pragma once

#include "OnlineItems.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace osu::online {
class OsuOnline;
}
namespace ui {
class ExternalLinks;
}

namespace osu::ui::online {

/// The official-site authorisation card: draws the web sign-in's state and launches its four
/// actions; the unlink question is its own state. Main thread.
class OsuCloudCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The connection page makes its card.")
    Q_PROPERTY(QString heading READ heading NOTIFY changed FINAL)
    Q_PROPERTY(bool showPlayer READ showPlayer NOTIFY changed FINAL)
    Q_PROPERTY(QString playerName READ playerName NOTIFY changed FINAL)
    Q_PROPERTY(QString uid READ uid NOTIFY changed FINAL)
    /// The avatar's address on an official picture host; empty for none.
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed FINAL)
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString mainLabel READ mainLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool actionsEnabled READ actionsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool showPendingPair READ showPendingPair NOTIFY changed FINAL)
    Q_PROPERTY(bool showRefresh READ showRefresh NOTIFY changed FINAL)
    Q_PROPERTY(bool showUnlink READ showUnlink NOTIFY changed FINAL)
    /// Empty for none.
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    /// The address of the waiting sign-in to copy into a browser; empty when none shows.
    Q_PROPERTY(QString address READ address NOTIFY changed FINAL)
    Q_PROPERTY(QString addressNote READ addressNote NOTIFY changed FINAL)
    Q_PROPERTY(bool confirmUnlink READ confirmUnlink NOTIFY confirmUnlinkChanged FINAL)

public:
    /// `links` outlives the card.
    OsuCloudCard(std::shared_ptr<osu::online::OsuOnline> online, ::ui::ExternalLinks& links, QObject* parent = nullptr);
    ~OsuCloudCard() override;

    [[nodiscard]] const CloudCardState& state() const { return state_; }
    [[nodiscard]] QString heading() const { return QString::fromStdString(state_.heading); }
    [[nodiscard]] bool showPlayer() const { return state_.showPlayer; }
    [[nodiscard]] QString playerName() const { return QString::fromStdString(state_.playerName); }
    [[nodiscard]] QString uid() const { return QString::fromStdString(state_.uid); }
    [[nodiscard]] QString avatar() const { return QString::fromStdString(state_.avatar.value_or("")); }
    [[nodiscard]] bool showProgress() const { return state_.showProgress; }
    [[nodiscard]] QString mainLabel() const { return QString::fromStdString(state_.mainLabel); }
    [[nodiscard]] bool actionsEnabled() const { return state_.enabled; }
    [[nodiscard]] bool showPendingPair() const { return state_.showPendingPair; }
    [[nodiscard]] bool showRefresh() const { return state_.showRefresh; }
    [[nodiscard]] bool showUnlink() const { return state_.showUnlink; }
    [[nodiscard]] QString message() const { return QString::fromStdString(state_.message.value_or("")); }
    [[nodiscard]] QString address() const { return QString::fromStdString(state_.address.value_or("")); }
    [[nodiscard]] QString addressNote() const { return QString::fromStdString(state_.addressNote); }
    [[nodiscard]] bool confirmUnlink() const { return confirmUnlink_; }

    /// Starts the sign-in; the checked address opens in the browser once the flow is stored.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void check();
    Q_INVOKABLE void cancel();
    /// Asks before unlinking.
    Q_INVOKABLE void askUnlink();
    /// The dialog's "解除授权": closes it, then unlinks unless an action runs.
    Q_INVOKABLE void unlink();
    Q_INVOKABLE void dismissUnlink();

Q_SIGNALS:
    void changed();
    void confirmUnlinkChanged();

private:
    void refresh();
    void setConfirmUnlink(bool confirm);
    /// The sign-in handed its address over: it goes to the browser and stays in sight to copy.
    void openAddress(const std::string& address);

    std::shared_ptr<osu::online::OsuOnline> online_;
    ::ui::ExternalLinks& links_;
    CloudCardState state_;
    bool confirmUnlink_ = false;
    std::optional<std::string> address_;
    bool browserFailed_ = false;
    std::vector<core::Subscription> feeds_;
};

} // namespace osu::ui::online
