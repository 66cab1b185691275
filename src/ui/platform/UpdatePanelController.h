#pragma once

#include "core/ReleaseSources.h"
#include "core/UpdateState.h"
#include "core/async/Subscription.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace core {
class AppUpdater;
class DesktopAppUpdates;
} // namespace core

namespace ui {

class ExternalLinks;
class LinkOpener;

/// The About page's version and update card: it follows the update checker's state, lets the user
/// pick the release source and start a check, and hands a newer release's download page to the
/// browser. Every check, choice and decision is the checker's; the card keeps only its own
/// message about a failed hand-off. A checker other than the desktop one shows no card.
class UpdatePanelController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/platform/LinkOpener.h")
    QML_UNCREATABLE("A page makes the update panel with the app's update checker.")
    Q_PROPERTY(bool shown READ shown CONSTANT FINAL)
    Q_PROPERTY(QString versionNote READ versionNote CONSTANT FINAL)
    Q_PROPERTY(QStringList sources READ sources CONSTANT FINAL)
    Q_PROPERTY(QString preferredSource READ preferredSource NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool checking READ checking NOTIFY stateChanged FINAL)
    /// The status line; a note in every phase but AVAILABLE, where it is plain text.
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool statusIsNote READ statusIsNote NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY messageChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)
    /// The found release's notes while it is on offer; empty when there are none to show.
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY stateChanged FINAL)
    /// A newer release is on offer: the update button and the download hint show.
    Q_PROPERTY(bool updateOffered READ updateOffered NOTIFY stateChanged FINAL)
    /// What the release history at the panel's end opens the feedback group with.
    Q_PROPERTY(ui::LinkOpener* links READ links CONSTANT FINAL)
    /// The running app's version, as the checker knows it.
    Q_PROPERTY(QString versionName READ versionName CONSTANT FINAL)
    Q_PROPERTY(QString feedbackLink READ feedbackLink CONSTANT FINAL)

public:
    /// Follows `updater` (which must outlive the card) on the Main dispatcher from its current
    /// state on. Download pages open through `links` only when `pages` offers them.
    UpdatePanelController(
        core::AppUpdater& updater, ExternalLinks& links, core::ReleaseSources pages, QObject* parent = nullptr);
    ~UpdatePanelController() override;

    [[nodiscard]] bool shown() const { return checker_ != nullptr; }
    [[nodiscard]] QString versionNote() const;
    [[nodiscard]] static QStringList sources();
    [[nodiscard]] QString preferredSource() const;
    [[nodiscard]] bool checking() const;
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool statusIsNote() const;
    [[nodiscard]] bool hasError() const { return state_.error.has_value(); }
    [[nodiscard]] QString error() const;
    [[nodiscard]] bool hasMessage() const { return message_.has_value(); }
    [[nodiscard]] QString message() const;
    [[nodiscard]] QString releaseNotes() const;
    [[nodiscard]] bool updateOffered() const;
    [[nodiscard]] LinkOpener* links() const { return opener_; }
    [[nodiscard]] QString versionName() const;
    /// The build's feedback group (core::AboutLinks).
    [[nodiscard]] static QString feedbackLink();

    /// A tap on a source chip.
    Q_INVOKABLE void selectSource(const QString& source);
    /// A tap on "检查更新".
    Q_INVOKABLE void check();
    /// A tap on "更新".
    Q_INVOKABLE void update();

Q_SIGNALS:
    void stateChanged();
    void messageChanged();

private:
    void apply(const core::UpdateState& state);
    void setMessage(std::optional<std::string> message);

    core::AppUpdater& updater_;
    core::DesktopAppUpdates* checker_;
    ExternalLinks& links_;
    LinkOpener* opener_;
    core::ReleaseSources pages_;
    core::UpdateState state_;
    std::optional<std::string> message_;
    core::Subscription subscription_;
};

} // namespace ui

// QML's type files know it as "ui::UpdatePanelController", a spelling the rooms' own `ui` namespaces would hide.
namespace account::ui {
using ::ui::UpdatePanelController;
}
