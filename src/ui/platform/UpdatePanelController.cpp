#include "ui/platform/UpdatePanelController.h"

#include "ui/platform/PlatformTexts.h"

#include "core/AboutLinks.h"
#include "core/DecimalText.h"
#include "core/DesktopAppUpdates.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/text/Whitespace.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/platform/LinkOpener.h"

#include <QPointer>

#include <utility>

namespace ui {

namespace {

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

UpdatePanelController::UpdatePanelController(
    core::AppUpdater& updater, ExternalLinks& links, core::ReleaseSources pages, QObject* parent)
    : QObject(parent)
    , updater_(updater)
    , checker_(dynamic_cast<core::DesktopAppUpdates*>(&updater))
    , links_(links)
    , opener_(new LinkOpener(links, this))
    , pages_(std::move(pages))
    , state_(updater.state().value())
{
    if (checker_ == nullptr) {
        return;
    }
    const QPointer<UpdatePanelController> self(this);
    subscription_ = updater.state().subscribe(core::Dispatchers::main(), [self](const core::UpdateState& state) {
        if (self != nullptr) {
            self->apply(state);
        }
    });
}

UpdatePanelController::~UpdatePanelController() = default;

QString UpdatePanelController::versionNote() const
{
    const core::ApplicationIdentity& identity = updater_.identity();
    return PlatformTexts::versionNote(qtext(identity.versionName), qtext(core::decimalText(identity.versionCode)));
}

QString UpdatePanelController::versionName() const
{
    return qtext(updater_.identity().versionName);
}

QString UpdatePanelController::feedbackLink()
{
    static const QString link = QString::fromStdString(core::AboutLinks::fromBuild().feedbackGroup);
    return link;
}

QStringList UpdatePanelController::sources()
{
    return { QString::fromUtf8(core::kZozSource.data(), static_cast<qsizetype>(core::kZozSource.size())),
        QString::fromUtf8(core::kGitHubSource.data(), static_cast<qsizetype>(core::kGitHubSource.size())) };
}

QString UpdatePanelController::preferredSource() const
{
    return qtext(state_.preferredSource);
}

bool UpdatePanelController::checking() const
{
    return state_.phase == core::UpdatePhase::CHECKING;
}

QString UpdatePanelController::statusText() const
{
    switch (state_.phase) {
    case core::UpdatePhase::CHECKING:
        return PlatformTexts::checkingSource(preferredSource());
    case core::UpdatePhase::LATEST:
        return PlatformTexts::latestVersion();
    case core::UpdatePhase::AVAILABLE:
        return PlatformTexts::newVersion(state_.browserRelease ? qtext(state_.browserRelease->versionName) : QString());
    default:
        return PlatformTexts::notChecked();
    }
}

bool UpdatePanelController::statusIsNote() const
{
    return state_.phase != core::UpdatePhase::AVAILABLE;
}

QString UpdatePanelController::error() const
{
    return state_.error ? qtext(*state_.error) : QString();
}

QString UpdatePanelController::message() const
{
    return message_ ? qtext(*message_) : QString();
}

QString UpdatePanelController::releaseNotes() const
{
    if (!updateOffered() || !state_.browserRelease || core::text::isBlank(state_.browserRelease->releaseNotes)) {
        return {};
    }
    return qtext(state_.browserRelease->releaseNotes);
}

bool UpdatePanelController::updateOffered() const
{
    return state_.phase == core::UpdatePhase::AVAILABLE;
}

void UpdatePanelController::selectSource(const QString& source)
{
    if (checker_ == nullptr) {
        return;
    }
    setMessage(std::nullopt);
    checker_->selectSource(source.toStdString());
    // The choice is stored and published before this returns; show it without waiting for Main.
    apply(checker_->state().value());
}

void UpdatePanelController::check()
{
    if (checker_ == nullptr) {
        return;
    }
    setMessage(std::nullopt);
    static_cast<void>(checker_->check());
}

void UpdatePanelController::update()
{
    if (checker_ == nullptr) {
        return;
    }
    const std::optional<std::string> page = checker_->browserUpdateUrl();
    if (!page) {
        return;
    }
    // Only the maker's own places are offered as a download page, whatever a release names.
    if (!pages_.offersPage(*page)) {
        setMessage(PlatformTexts::browserFailed().toStdString());
        return;
    }
    const QPointer<UpdatePanelController> self(this);
    links_.openBrowser(*page, [self] {
        if (self != nullptr) {
            self->setMessage(PlatformTexts::browserFailed().toStdString());
        }
    });
}

void UpdatePanelController::apply(const core::UpdateState& state)
{
    if (state == state_) {
        return;
    }
    state_ = state;
    Q_EMIT stateChanged();
}

void UpdatePanelController::setMessage(std::optional<std::string> message)
{
    if (message != message_) {
        message_ = std::move(message);
        Q_EMIT messageChanged();
    }
}

} // namespace ui
