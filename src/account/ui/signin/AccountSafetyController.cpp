#include "AccountSafetyController.h"

#include "ExportSaveChooser.h"
#include "SecretText.h"
#include "SignInUi.h"

#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/backup/BackupRemote.h"
#include "account/signin/AccountExport.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/json/Value.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <filesystem>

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

core::Scope newScope()
{
    // Requests report their own failures; nothing reaches the handler.
    return core::Scope([](std::exception_ptr) {});
}

} // namespace

AccountSafetyController::AccountSafetyController(QObject* parent)
    : QObject(parent)
    , scope_(std::make_unique<core::Scope>(newScope()))
{
}

AccountSafetyController::~AccountSafetyController()
{
    scope_->cancel();
    dispose();
}

void AccountSafetyController::attach(AccountService* service, ExportSaveChooser* chooser, std::string exportDirectory)
{
    service_ = service;
    chooser_ = chooser;
    exportDirectory_ = std::move(exportDirectory);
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
        SignInUi* ui = SignInUi::of(*engine);
        try {
            attach(ui->service(), &ui->saveChooser(), ui->exportDirectory());
        } catch (const std::exception&) {
            // No private caches folder: the export then fails with its own message.
            attach(ui->service(), &ui->saveChooser(), std::string());
        }
    }
}

void AccountSafetyController::setUserId(const QString& id)
{
    if (id == userId_) {
        return;
    }
    // Another account: the page and whatever it was doing start afresh.
    scope_->cancel();
    scope_ = std::make_unique<core::Scope>(newScope());
    dispose();
    userId_ = id;
    message_.clear();
    busy_ = false;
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
        return QStringLiteral("修改密码");
    }
    if (action_ == kExport) {
        return QStringLiteral("导出我的数据");
    }
    return action_ == kDelete ? QStringLiteral("注销账号") : QStringLiteral("账号安全");
}

QString AccountSafetyController::confirmText() const
{
    return action_ == kDelete ? QStringLiteral("注销账号") : QStringLiteral("确认");
}

bool AccountSafetyController::confirmEnabled() const
{
    if (busy_) {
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
    if (busy_ || (action != kPassword && action != kExport && action != kDelete)
        || (action == kExport && pendingExport_)) {
        return;
    }
    wipeFields();
    action_ = action;
    Q_EMIT changed();
}

void AccountSafetyController::cancel()
{
    if (busy_) {
        return;
    }
    action_.clear();
    wipeFields();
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
    action_.clear();
    wipeFields();
    Q_EMIT changed();
    if (busy_ || !signedInAsPage()) {
        return;
    }
    AccountService* service = service_;
    const std::string user = userId_.toStdString();
    if (action == kPassword) {
        perform([service, user, current, next]() -> std::function<void(AccountSafetyController&)> {
            Value body = credentialBody(*current);
            body.set("new_password", Value::string(deriveCredential(next->view())));
            body.set("new_credential_version", Value::number(CREDENTIAL_VERSION));
            (void)service->request("/v1/me/password", "POST", body, user);
            service->logout();
            return {};
        });
    } else if (action == kDelete) {
        perform([service, user, current]() -> std::function<void(AccountSafetyController&)> {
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
            return {};
        });
    } else if (action == kExport) {
        const std::string directory = exportDirectory_;
        perform([service, user, current, directory]() -> std::function<void(AccountSafetyController&)> {
            const Value account = service->request("/v1/me/export", "POST", credentialBody(*current), user);
            const backup::BackupRemote remote(
                [service, user](std::string_view path, std::string_view method, const std::optional<Value>& body) {
                    return service->request(path, method, body, user);
                });
            const auto ensureSameUser = [service, user] {
                const auto signedIn = service->state().value().user;
                if (!signedIn || signedIn->id != user) {
                    throw core::Cancelled("账号已切换");
                }
            };
            std::string path = signin::exportAccountBackup(account, remote, ensureSameUser, directory);
            return [path](AccountSafetyController& page) {
                if (page.signedInAsPage()) {
                    page.pendingExport_ = path;
                    page.launchExport(path);
                } else {
                    removeQuietly(path);
                }
            };
        });
    }
}

void AccountSafetyController::perform(Request request)
{
    busy_ = true;
    message_.clear();
    Q_EMIT changed();
    core::Scope* scope = scope_.get();
    scope->launch(core::Dispatchers::io(), [self = QPointer(this), scope, request = std::move(request)] {
        std::function<void(AccountSafetyController&)> apply;
        std::optional<QString> failure;
        bool cancelled = false;
        try {
            apply = request();
        } catch (const core::Cancelled&) {
            cancelled = true;
        } catch (const std::exception& error) {
            const QString text = QString::fromUtf8(error.what());
            failure = text.isEmpty() ? QStringLiteral("操作未完成，请重试") : text;
        }
        core::Dispatchers::main().post([self, scope, apply = std::move(apply), failure, cancelled] {
            // A page shown for another account, or gone, takes nothing of the old request; an
            // archive that was finished for it is removed.
            if (self == nullptr || self->scope_.get() != scope) {
                if (apply) {
                    AccountSafetyController detached;
                    apply(detached);
                }
                return;
            }
            if (apply) {
                apply(*self);
            }
            if (failure && !cancelled) {
                self->message_ = *failure;
            }
            self->busy_ = false;
            Q_EMIT self->changed();
        });
    });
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
    if (pendingExport_ != path) {
        removeQuietly(path);
        return;
    }
    // Up to 32 MiB: copied off the UI thread; the row stays disabled until the copy ends.
    scope_->launch(core::Dispatchers::io(),
        [self = QPointer(this), path, destination = destination.value_or(QString()).toStdString()] {
            bool saved = false;
            if (!destination.empty()) {
                std::error_code error;
                std::filesystem::copy_file(path, destination, std::filesystem::copy_options::overwrite_existing, error);
                saved = !error;
            }
            removeQuietly(path);
            core::Dispatchers::main().post([self, path, saved] {
                if (self == nullptr || self->pendingExport_ != path) {
                    return;
                }
                self->pendingExport_.reset();
                self->message_ = saved ? QStringLiteral("账号数据已导出") : QStringLiteral("导出文件未保存");
                Q_EMIT self->changed();
            });
        });
}

} // namespace account::ui
