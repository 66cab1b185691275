#include "AccountSafetyController.h"

#include "account/ui/signin/SignInTexts.h"

#include "ExportSaveChooser.h"
#include "SecretText.h"
#include "SignInUi.h"

#include "account/AccountService.h"
#include "account/AccountTexts.h"
#include "account/Credential.h"
#include "account/backup/BackupRemote.h"
#include "account/signin/AccountExport.h"
#include "account/ui/AccountFailures.h"

#include "core/async/Cancelled.h"
#include "core/json/Value.h"
#include "ui/room/ScreenWork.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <filesystem>
#include <utility>

namespace account::ui {

using core::json::Value;

namespace {

const QString kPassword = QStringLiteral("password");
const QString kExport = QStringLiteral("export");
const QString kDelete = QStringLiteral("delete");

void removeQuietly(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

Value credentialBody(const SecretText& current)
{
    Value body = Value::object();
    body.set("current_password", Value::string(deriveCredential(current.view())));
    body.set("credential_version", Value::number(CREDENTIAL_VERSION));
    return body;
}

// A finished archive on its way to the page: removed unless the page takes it, so an outcome that
// is dropped (the page went, or shows another account now) leaves no file behind.
class FinishedArchive {
public:
    explicit FinishedArchive(std::string path)
        : path_(std::move(path))
    {
    }
    ~FinishedArchive()
    {
        if (!path_.empty()) {
            removeQuietly(path_);
        }
    }
    FinishedArchive(const FinishedArchive&) = delete;
    FinishedArchive& operator=(const FinishedArchive&) = delete;

    [[nodiscard]] std::string take() { return std::exchange(path_, std::string()); }

private:
    std::string path_;
};

} // namespace

AccountSafetyController::AccountSafetyController(QObject* parent)
    : QObject(parent)
{
}

AccountSafetyController::~AccountSafetyController()
{
    // What still runs is cancelled; the scope's owner waits for it.
    work_.reset();
    saving_.reset();
    dispose();
}

void AccountSafetyController::attach(SignInUi& ui)
{
    service_ = ui.service();
    chooser_ = &ui.saveChooser();
    try {
        exportDirectory_ = ui.exportDirectory();
    } catch (const std::exception&) {
        // No private caches folder: the export then fails with its own message.
        exportDirectory_.clear();
    }
    work_.reset();
    saving_.reset();
    if (ui.scope() != nullptr) {
        work_ = std::make_unique<::ui::room::ScreenWork>(*ui.scope(), accountSafetyFailures(), ui.failureHandler());
        saving_ = std::make_unique<::ui::room::ScreenWork>(*ui.scope(), accountSafetyFailures(), ui.failureHandler());
        for (::ui::room::ScreenWork* work : { work_.get(), saving_.get() }) {
            connect(work, &::ui::room::ScreenWork::busyChanged, this, &AccountSafetyController::changed);
            connect(work, &::ui::room::ScreenWork::errorTextChanged, this, &AccountSafetyController::changed);
        }
        // A copy that failed all the same leaves no archive waiting and the export row free.
        connect(saving_.get(), &::ui::room::ScreenWork::failed, this, [this] {
            if (pendingExport_) {
                removeQuietly(*pendingExport_);
                pendingExport_.reset();
            }
            Q_EMIT changed();
        });
    }
    if (userId_.isEmpty() && service_ != nullptr) {
        const auto user = service_->state().value().user;
        if (user) {
            setUserId(QString::fromStdString(user->id));
        }
    }
}

void AccountSafetyController::componentComplete()
{
    if (service_ != nullptr) {
        return;
    }
    if (QQmlEngine* engine = qmlEngine(this)) {
        attach(*SignInUi::of(*engine));
    }
}

QString AccountSafetyController::message() const
{
    if (saving_ != nullptr && !saving_->errorText().isEmpty()) {
        return saving_->errorText();
    }
    return note_;
}

QString AccountSafetyController::dialogMessage() const
{
    return work_ != nullptr && !action_.isEmpty() ? work_->errorText() : QString();
}

bool AccountSafetyController::busy() const
{
    return work_ != nullptr && work_->busy();
}

void AccountSafetyController::setUserId(const QString& id)
{
    if (id == userId_) {
        return;
    }
    // Another account: the page and whatever it was doing start afresh.
    for (::ui::room::ScreenWork* work : { work_.get(), saving_.get() }) {
        if (work != nullptr) {
            work->cancel();
            work->clear();
        }
    }
    dispose();
    userId_ = id;
    note_.clear();
    action_.clear();
    Q_EMIT userChanged();
    Q_EMIT changed();
}

void AccountSafetyController::setCurrentPassword(const QString& text)
{
    currentPassword_ = text.left(128);
    Q_EMIT changed();
}

void AccountSafetyController::setNewPassword(const QString& text)
{
    newPassword_ = text.left(128);
    Q_EMIT changed();
}

void AccountSafetyController::setRepeatPassword(const QString& text)
{
    repeatPassword_ = text.left(128);
    Q_EMIT changed();
}

void AccountSafetyController::setDeleteConfirmation(const QString& text)
{
    deleteConfirmation_ = text.left(6);
    Q_EMIT changed();
}

QString AccountSafetyController::dialogTitle() const
{
    if (action_ == kPassword) {
        return SignInTexts::changePassword();
    }
    if (action_ == kExport) {
        return SignInTexts::exportData();
    }
    return action_ == kDelete ? SignInTexts::closeAccount() : SignInTexts::accountSafety();
}

QString AccountSafetyController::confirmText() const
{
    return action_ == kDelete ? SignInTexts::closeAccount() : SignInTexts::confirm();
}

bool AccountSafetyController::confirmEnabled() const
{
    if (busy()) {
        return false;
    }
    if (action_ == kPassword) {
        return !currentPassword_.isEmpty() && newPassword_.size() >= 8 && repeatPassword_ == newPassword_;
    }
    if (action_ == kDelete) {
        return !currentPassword_.isEmpty() && deleteConfirmation_ == QStringLiteral("DELETE");
    }
    if (action_ == kExport) {
        return !currentPassword_.isEmpty();
    }
    return true;
}

void AccountSafetyController::wipeFields()
{
    SecretText::wipe(currentPassword_);
    SecretText::wipe(newPassword_);
    SecretText::wipe(repeatPassword_);
    deleteConfirmation_.clear();
}

void AccountSafetyController::dispose()
{
    wipeFields();
    if (pendingExport_) {
        removeQuietly(*pendingExport_);
        pendingExport_.reset();
    }
}

void AccountSafetyController::open(const QString& action)
{
    if (busy() || (action != kPassword && action != kExport && action != kDelete)
        || (action == kExport && pendingExport_)) {
        return;
    }
    wipeFields();
    if (work_ != nullptr) {
        work_->clear();
    }
    action_ = action;
    Q_EMIT changed();
}

void AccountSafetyController::cancel()
{
    if (busy()) {
        return;
    }
    closeDialog();
}

void AccountSafetyController::closeDialog()
{
    action_.clear();
    wipeFields();
    if (work_ != nullptr) {
        work_->clear();
    }
    Q_EMIT changed();
}

bool AccountSafetyController::signedInAsPage() const
{
    if (service_ == nullptr) {
        return false;
    }
    const auto user = service_->state().value().user;
    return user && QString::fromStdString(user->id) == userId_;
}

void AccountSafetyController::confirm()
{
    const auto current = std::make_shared<SecretText>(currentPassword_);
    const auto next = std::make_shared<SecretText>(newPassword_);
    const QString action = action_;
    wipeFields();
    if (busy() || work_ == nullptr || !signedInAsPage()) {
        closeDialog();
        return;
    }
    note_.clear();
    saving_->clear();
    Q_EMIT changed();
    AccountService* service = service_;
    const std::string user = userId_.toStdString();
    if (action == kPassword) {
        work_->start(
            [service, user, current, next] {
                Value body = credentialBody(*current);
                body.set("new_password", Value::string(deriveCredential(next->view())));
                body.set("new_credential_version", Value::number(CREDENTIAL_VERSION));
                (void)service->request("/v1/me/password", "POST", body, user);
                service->logout();
            },
            [this] { closeDialog(); });
    } else if (action == kDelete) {
        work_->start(
            [service, user, current] {
                Value body = credentialBody(*current);
                body.set("confirm", Value::string("DELETE"));
                (void)service->request("/v1/me/delete", "POST", body, user);
                std::exception_ptr signOut;
                try {
                    service->logout();
                } catch (const core::Cancelled&) {
                    throw;
                } catch (...) {
                    signOut = std::current_exception();
                }
                // The inbox cache goes even when the sign-out failed; its failure is told after.
                service->eraseInbox(user);
                if (signOut) {
                    std::rethrow_exception(signOut);
                }
            },
            [this] { closeDialog(); });
    } else if (action == kExport) {
        const std::string directory = exportDirectory_;
        work_->start(
            [service, user, current, directory] {
                const Value account = service->request("/v1/me/export", "POST", credentialBody(*current), user);
                const backup::BackupRemote remote(
                    [service, user](std::string_view path, std::string_view method, const std::optional<Value>& body) {
                        return service->request(path, method, body, user);
                    });
                const auto ensureSameUser = [service, user] {
                    const auto signedIn = service->state().value().user;
                    if (!signedIn || signedIn->id != user) {
                        throw core::Cancelled(std::string(::account::texts::kAccountSwitched));
                    }
                };
                return std::make_shared<FinishedArchive>(
                    signin::exportAccountBackup(account, remote, ensureSameUser, directory));
            },
            [this](const std::shared_ptr<FinishedArchive>& archive) {
                closeDialog();
                // An archive finished for an account that has gone meanwhile goes with it.
                if (signedInAsPage()) {
                    pendingExport_ = archive->take();
                    launchExport(*pendingExport_);
                }
            });
    }
}

void AccountSafetyController::launchExport(const std::string& path)
{
    Q_EMIT changed();
    auto* item = qobject_cast<QQuickItem*>(parent());
    QWindow* window = item != nullptr ? item->window() : nullptr;
    if (chooser_ == nullptr) {
        exportDone(path, std::nullopt);
        return;
    }
    chooser_->chooseDestination(window, QStringLiteral("scorvane-account-export.zip"),
        [self = QPointer(this), path](std::optional<QString> destination) {
            if (self != nullptr) {
                self->exportDone(path, std::move(destination));
            } else {
                removeQuietly(path);
            }
        });
}

void AccountSafetyController::exportDone(const std::string& path, std::optional<QString> destination)
{
    if (pendingExport_ != path || saving_ == nullptr) {
        removeQuietly(path);
        return;
    }
    // Up to 32 MiB: copied off the UI thread; the row stays disabled until the copy ends.
    saving_->start(
        [path, destination = destination.value_or(QString()).toStdString()] {
            bool saved = false;
            if (!destination.empty()) {
                std::error_code error;
                std::filesystem::copy_file(path, destination, std::filesystem::copy_options::overwrite_existing, error);
                saved = !error;
            }
            removeQuietly(path);
            return saved;
        },
        [this, path](bool saved) {
            if (pendingExport_ != path) {
                return;
            }
            pendingExport_.reset();
            note_ = saved ? SignInTexts::dataExported() : SignInTexts::exportNotSaved();
            Q_EMIT changed();
        });
}

} // namespace account::ui
