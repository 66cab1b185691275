#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>

namespace account {
class AccountService;
}

namespace ui::room {
class ScreenWork;
}

namespace account::ui {

class ExportSaveChooser;
class SignInUi;

/// The account security page of one signed-in account: password change, data export, sign-out
/// and deletion, each confirmed in a dialog whose fields are wiped the moment a request starts; the
/// dialog stays up while its request runs, and says there why one failed.
/// Every request names the page's account as the expected user, so none runs for another. The
/// export's archive waits in the private caches folder until the save dialog closes and is
/// removed then, whatever the outcome. Main thread; requests and the archive run on workers, in
/// the scope of the screens, which is joined before the service goes.
class AccountSafetyController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userChanged FINAL)
    Q_PROPERTY(bool logoutEnabled MEMBER logoutEnabled_ NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QString dialogMessage READ dialogMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString action READ action NOTIFY changed FINAL)
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY changed FINAL)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY changed FINAL)
    Q_PROPERTY(QString repeatPassword READ repeatPassword WRITE setRepeatPassword NOTIFY changed FINAL)
    Q_PROPERTY(QString deleteConfirmation READ deleteConfirmation WRITE setDeleteConfirmation NOTIFY changed FINAL)
    Q_PROPERTY(bool exportPending READ exportPending NOTIFY changed FINAL)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed FINAL)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool repeatMismatch READ repeatMismatch NOTIFY changed FINAL)

public:
    explicit AccountSafetyController(QObject* parent = nullptr);
    ~AccountSafetyController() override;

    /// Works with `ui`'s service, save chooser (which outlives this), export folder, scope and
    /// failure handler instead of the engine's. Without a service or a scope, nothing runs.
    void attach(SignInUi& ui);

    [[nodiscard]] QString userId() const { return userId_; }
    /// Another account starts the page afresh; an archive waiting for the previous one is removed.
    void setUserId(const QString& id);
    /// The page's line: the export's outcome, or why its archive could not be saved.
    [[nodiscard]] QString message() const;
    /// Why the open dialog's request failed; empty while none did.
    [[nodiscard]] QString dialogMessage() const;
    [[nodiscard]] bool busy() const;
    [[nodiscard]] QString action() const { return action_; }
    [[nodiscard]] QString currentPassword() const { return currentPassword_; }
    void setCurrentPassword(const QString& text);
    [[nodiscard]] QString newPassword() const { return newPassword_; }
    void setNewPassword(const QString& text);
    [[nodiscard]] QString repeatPassword() const { return repeatPassword_; }
    void setRepeatPassword(const QString& text);
    [[nodiscard]] QString deleteConfirmation() const { return deleteConfirmation_; }
    void setDeleteConfirmation(const QString& text);
    [[nodiscard]] bool exportPending() const { return pendingExport_.has_value(); }
    [[nodiscard]] QString dialogTitle() const;
    [[nodiscard]] QString confirmText() const;
    [[nodiscard]] bool confirmEnabled() const;
    [[nodiscard]] bool repeatMismatch() const { return !repeatPassword_.isEmpty() && repeatPassword_ != newPassword_; }
    /// The archive waiting for the save dialog, if any.
    [[nodiscard]] std::optional<std::string> pendingExport() const { return pendingExport_; }

    /// Opens the dialog of "password", "export" or "delete" with empty fields.
    Q_INVOKABLE void open(const QString& action);
    /// "取消", or a dismissal while idle: closes the dialog and wipes its fields.
    Q_INVOKABLE void cancel();
    /// Runs the open dialog's request, its fields wiped first; the dialog closes once it succeeds.
    Q_INVOKABLE void confirm();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();
    void userChanged();

private:
    void wipeFields();
    void closeDialog();
    void dispose();
    void launchExport(const std::string& path);
    void exportDone(const std::string& path, std::optional<QString> destination);
    [[nodiscard]] bool signedInAsPage() const;

    AccountService* service_ = nullptr;
    ExportSaveChooser* chooser_ = nullptr;
    std::string exportDirectory_;
    QString userId_;
    bool logoutEnabled_ = true;
    QString note_;
    QString action_;
    QString currentPassword_;
    QString newPassword_;
    QString repeatPassword_;
    QString deleteConfirmation_;
    std::optional<std::string> pendingExport_;
    /// The page's requests, one at a time.
    std::unique_ptr<::ui::room::ScreenWork> work_;
    /// The copy of a finished archive to where the user saves it, which goes on beside them.
    std::unique_ptr<::ui::room::ScreenWork> saving_;
};

} // namespace account::ui
