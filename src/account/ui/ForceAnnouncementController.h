#pragma once

#include "account/NoticesState.h"

#include "core/async/Subscription.h"
#include "ui/platform/UpdatePanelController.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace account {
class ServiceNotices;
}

namespace account::ui {

/// The force announcement while a forced update holds the app: whether it stands in place of the
/// rooms (`shown`: blocked and not continued past at the current force key) or only a reminder
/// stays (`continued`), with the announcement's texts, its loading and its error.
class ForceAnnouncementController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(bool continued READ continued NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString body READ body NOTIFY changed FINAL)
    Q_PROPERTY(QString version READ version NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    /// The app's update panel, once the user asked for it; null before and when the app has none.
    Q_PROPERTY(QObject* updatePanel READ updatePanelObject NOTIFY updatePanelChanged FINAL)
    /// The app has an update panel to offer.
    Q_PROPERTY(bool canUpdate READ canUpdate NOTIFY changed FINAL)

public:
    explicit ForceAnnouncementController(QObject* parent = nullptr);
    ~ForceAnnouncementController() override;

    [[nodiscard]] bool shown() const;
    [[nodiscard]] bool continued() const;
    /// The announcement's title, or a title of the app's own before it has arrived.
    [[nodiscard]] QString title() const;
    /// The announcement's body; before it has arrived, the policy's reason, or a text of the app's
    /// own when the policy gives none. Empty while it loads.
    [[nodiscard]] QString body() const;
    /// "新版本 " and the release the policy points to; empty when it names none.
    [[nodiscard]] QString version() const;
    [[nodiscard]] bool loading() const;
    [[nodiscard]] QString error() const;

    /// Loads the announcement again.
    Q_INVOKABLE void retry();
    /// Goes on past the announcement (until the policy or the announcement changes).
    Q_INVOKABLE void continueAnyway();
    /// Shows the announcement again.
    Q_INVOKABLE void showAgain();
    [[nodiscard]] ::ui::UpdatePanelController* updatePanel() const { return opened_ ? panel_ : nullptr; }
    // QML sees it untyped: the registrar cannot name a type of another module from this namespace.
    [[nodiscard]] QObject* updatePanelObject() const { return updatePanel(); }
    [[nodiscard]] bool canUpdate() const { return panel_ != nullptr; }
    /// Offers the app's update panel below the announcement and has it look for the release.
    Q_INVOKABLE void openUpdate();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void updatePanelChanged();

private:
    ServiceNotices* notices_ = nullptr;
    ::ui::UpdatePanelController* panel_ = nullptr;
    bool opened_ = false;
    std::optional<NoticesState> state_;
    std::optional<std::string> forceKey_;
    core::Subscription subscription_;
};

} // namespace account::ui
