#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QQmlEngine;

namespace account {
class AccountService;
class ServiceNotices;
} // namespace account

namespace account::ui {

class ExportSaveChooser;

/// What the sign-in and account security screens of one QML engine work with: the app's account
/// service, its service notices and the chooser that asks where an export goes. The shell (or a
/// test) fills it before the screens load; their controllers find it through their engine.
class SignInUi : public QObject {
    Q_OBJECT

public:
    explicit SignInUi(QObject* parent = nullptr);
    ~SignInUi() override;

    /// The instance of `engine`, made on first use and kept by the engine.
    [[nodiscard]] static SignInUi* of(QQmlEngine& engine);

    /// Null until set; the screens then do nothing.
    [[nodiscard]] AccountService* service() const { return service_; }
    void setService(AccountService* service) { service_ = service; }

    /// Null when the app has none; the sign-in screen then reports nothing.
    [[nodiscard]] ServiceNotices* notices() const { return notices_; }
    void setNotices(ServiceNotices* notices) { notices_ = notices; }

    /// The chooser of export destinations; the desktop's unless one was set.
    [[nodiscard]] ExportSaveChooser& saveChooser();
    void setSaveChooser(std::unique_ptr<ExportSaveChooser> chooser);

    /// Where finished exports wait for the chooser; the private caches folder unless set.
    [[nodiscard]] std::string exportDirectory() const;
    void setExportDirectory(std::string directory) { exportDirectory_ = std::move(directory); }

    /// The PEM anchor the human check's view trusts besides the system's: the one the app's HTTP
    /// clients are given (SCORVANE_EXTRA_CA_FILE) unless set.
    [[nodiscard]] std::string extraCaFile() const;
    void setExtraCaFile(std::string path) { extraCaFile_ = std::move(path); }

    /// The origin whose human-check pages may load, besides the provider's frames.
    [[nodiscard]] std::string serviceOrigin() const;

private:
    AccountService* service_ = nullptr;
    ServiceNotices* notices_ = nullptr;
    std::unique_ptr<ExportSaveChooser> saveChooser_;
    std::string exportDirectory_;
    std::optional<std::string> extraCaFile_;
};

} // namespace account::ui
