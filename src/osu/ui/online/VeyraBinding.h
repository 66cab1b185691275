#pragma once

#include "VeyraBindingState.h"

#include "core/async/Scope.h"
#include "core/async/Subscription.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace osu::online {
class OfficialImages;
class VeyraOnline;
} // namespace osu::online
namespace ui::room {
class ScreenWork;
}

namespace osu::ui::online {

class OsuConnection;

/// The private server's link panel: finds a public player by user name, UID or profile link,
/// links the one found after the user confirms, and replaces or removes the link. No password is
/// asked and ownership is not proven. It keeps only what the user enters, so a new panel starts
/// afresh; a running action ends with it. One action at a time, each within 25 s. Main thread.
class VeyraBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    /// The page whose private server's view the panel links; set once.
    Q_PROPERTY(
        osu::ui::online::OsuConnection* connection READ connection WRITE setConnection NOTIFY connectionChanged FINAL)
    Q_PROPERTY(QString query READ query NOTIFY changed FINAL)
    Q_PROPERTY(bool byUid READ byUid NOTIFY changed FINAL)
    Q_PROPERTY(bool showLinkedPlayer READ showLinkedPlayer NOTIFY changed FINAL)
    Q_PROPERTY(QString linkedName READ linkedName NOTIFY changed FINAL)
    Q_PROPERTY(QString linkedUid READ linkedUid NOTIFY changed FINAL)
    /// Empty for none.
    Q_PROPERTY(QString linkedAvatar READ linkedAvatar NOTIFY changed FINAL)
    Q_PROPERTY(bool showLinkedSection READ showLinkedSection NOTIFY changed FINAL)
    Q_PROPERTY(bool showEntry READ showEntry NOTIFY changed FINAL)
    Q_PROPERTY(QString fieldLabel READ fieldLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool showFound READ showFound NOTIFY changed FINAL)
    Q_PROPERTY(QString foundName READ foundName NOTIFY changed FINAL)
    Q_PROPERTY(QString foundLine READ foundLine NOTIFY changed FINAL)
    Q_PROPERTY(bool showCancelChange READ showCancelChange NOTIFY changed FINAL)
    /// The running lookup, link or unlink; null until the panel has its view.
    Q_PROPERTY(ui::room::ScreenWork* work READ work NOTIFY connectionChanged FINAL)
    /// Empty for none.
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(bool linkActionsEnabled READ linkActionsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool fieldEnabled READ fieldEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool lookupEnabled READ lookupEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool idleActionsEnabled READ idleActionsEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool confirmUnlink READ confirmUnlink NOTIFY confirmUnlinkChanged FINAL)

public:
    static constexpr std::int64_t kActionLimitMillis = 25'000;
    static constexpr qsizetype kQueryUnits = 300;

    /// For QML, which sets `connection`.
    explicit VeyraBinding(QObject* parent = nullptr);
    /// The panel of `view`, its actions in a child of `scope`.
    VeyraBinding(std::shared_ptr<osu::online::VeyraOnline> view, core::Scope& scope, core::Scope::FailureHandler report,
        QObject* parent = nullptr);
    ~VeyraBinding() override;

    [[nodiscard]] OsuConnection* connection() const { return connection_; }
    void setConnection(OsuConnection* connection);

    [[nodiscard]] const VeyraBindingState& state() const { return state_; }
    [[nodiscard]] QString query() const { return query_; }
    [[nodiscard]] bool byUid() const { return byUid_; }
    [[nodiscard]] bool showLinkedPlayer() const { return state_.showLinkedPlayer; }
    [[nodiscard]] QString linkedName() const { return QString::fromStdString(state_.linkedName); }
    [[nodiscard]] QString linkedUid() const { return QString::fromStdString(state_.linkedUid); }
    [[nodiscard]] QString linkedAvatar() const { return QString::fromStdString(state_.linkedAvatar.value_or("")); }
    [[nodiscard]] bool showLinkedSection() const { return state_.showLinkedSection; }
    [[nodiscard]] bool showEntry() const { return state_.showEntry; }
    [[nodiscard]] QString fieldLabel() const { return QString::fromStdString(state_.fieldLabel); }
    [[nodiscard]] bool showFound() const { return state_.showFound; }
    [[nodiscard]] QString foundName() const { return QString::fromStdString(state_.foundName); }
    [[nodiscard]] QString foundLine() const { return QString::fromStdString(state_.foundLine); }
    [[nodiscard]] bool showCancelChange() const { return state_.showCancelChange; }
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }
    [[nodiscard]] QString message() const { return QString::fromStdString(state_.message.value_or("")); }
    [[nodiscard]] bool linkActionsEnabled() const { return state_.linkActionsEnabled; }
    [[nodiscard]] bool fieldEnabled() const { return state_.fieldEnabled; }
    [[nodiscard]] bool lookupEnabled() const { return state_.lookupEnabled; }
    [[nodiscard]] bool idleActionsEnabled() const { return state_.idleActionsEnabled; }
    [[nodiscard]] bool confirmUnlink() const { return confirmUnlink_; }

    Q_INVOKABLE void chooseName();
    Q_INVOKABLE void chooseUid();
    /// Keeps the first 300 UTF-16 units of `text`; a found player goes.
    Q_INVOKABLE void editQuery(const QString& text);
    Q_INVOKABLE void lookup();
    /// Links the player found.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void beginChange();
    Q_INVOKABLE void cancelChange();
    Q_INVOKABLE void askUnlink();
    /// The dialog's "解除关联".
    Q_INVOKABLE void unlink();
    /// The dialog's "取消", a tap beside it or back: closes it unless an action runs.
    Q_INVOKABLE void dismissUnlink();

Q_SIGNALS:
    void connectionChanged();
    void changed();
    void confirmUnlinkChanged();

private:
    void attach(std::shared_ptr<osu::online::VeyraOnline> view, core::Scope& scope, core::Scope::FailureHandler report);
    void refresh();
    void setConfirmUnlink(bool confirm);
    template <class Action, class Done> void perform(Action action, Done done);

    QPointer<OsuConnection> connection_;
    std::shared_ptr<osu::online::VeyraOnline> view_;
    ::ui::room::ScreenWork* work_ = nullptr;
    VeyraBindingState state_;
    QString query_;
    bool byUid_ = false;
    bool changing_ = false;
    std::optional<osu::online::OsuPlayer> found_;
    bool confirmUnlink_ = false;
    std::vector<core::Subscription> feeds_;
};

} // namespace osu::ui::online
