#pragma once

#include "account/community/ProfileNameSync.h"
#include "account/ui/community/CommunityPanels.h"

#include "core/async/Subscription.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ui::room {
class ScreenWork;
}

namespace account::ui::community {

/// The nickname sync's panel at the end of the profile card: the sync's status line, the choice
/// between the two nicknames while one is pending, and a sync by hand. A guest learns that the
/// nickname stays on this device. What it starts runs on works of its own, which end with the
/// panel (an adoption once begun still completes). Main thread.
class ProfileSyncPanelController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(account::ui::community::CommunityPanels* panels READ panels WRITE setPanels NOTIFY changed FINAL)
    /// Nobody is signed in: only the guest's note shows.
    Q_PROPERTY(bool guest READ guest NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(bool choicePending READ choicePending NOTIFY changed FINAL)
    /// "云端昵称：" and the account's nickname, while a choice is pending.
    Q_PROPERTY(QString cloudLine READ cloudLine NOTIFY changed FINAL)
    /// The account's nickname fits a local one.
    Q_PROPERTY(bool cloudChoiceShown READ cloudChoiceShown NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString syncLabel READ syncLabel NOTIFY changed FINAL)

public:
    explicit ProfileSyncPanelController(QObject* parent = nullptr);
    ~ProfileSyncPanelController() override;

    [[nodiscard]] CommunityPanels* panels() const { return panels_; }
    void setPanels(CommunityPanels* panels);
    [[nodiscard]] bool guest() const;
    [[nodiscard]] QString message() const;
    [[nodiscard]] bool choicePending() const { return state_.cloudName.has_value(); }
    [[nodiscard]] QString cloudLine() const;
    [[nodiscard]] bool cloudChoiceShown() const;
    /// The sync runs, or a tap's work has not ended yet: until then a tap would be dropped.
    [[nodiscard]] bool busy() const;
    [[nodiscard]] QString syncLabel() const;

    /// "使用本机昵称": a forced sync, which pushes the local nickname.
    Q_INVOKABLE void useLocal();
    /// "使用云端昵称": a failure posts its text to the message bar and the choice stays.
    Q_INVOKABLE void useCloud();
    /// "重新同步昵称".
    Q_INVOKABLE void resync();

Q_SIGNALS:
    void changed();

private:
    void launchSync(bool force);

    QPointer<CommunityPanels> panels_;
    // A sync by hand, whose outcome the sync's state says, and the adoption of the cloud nickname,
    // whose failure goes to the message bar; null without panels.
    ::ui::room::ScreenWork* syncWork_ = nullptr;
    ::ui::room::ScreenWork* cloudWork_ = nullptr;
    core::Subscription feed_;
    account::community::NameSyncState state_;
};

} // namespace account::ui::community
