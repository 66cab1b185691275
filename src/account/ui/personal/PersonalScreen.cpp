#include "account/ui/personal/PersonalScreen.h"

#include "account/ui/personal/PersonalTexts.h"

#include "account/ui/personal/HelpTopics.h"
#include "account/ui/personal/PersonalBackend.h"

#include "core/Failure.h"
#include "core/UriParser.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/TransientMessages.h"
#include "ui/room/RoomView.h"

#include <utility>

namespace account::ui::personal {

namespace {

// A failure of the profile save, whatever it was, reads the same.
::ui::room::FailureTexts profileTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = PersonalTexts::saveFailed().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return PersonalTexts::saveFailed().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

} // namespace

PersonalScreen::PersonalScreen(Environment environment, std::shared_ptr<PersonalBackend> backend,
    PersonalPlacement placement, std::string archiveBase, AboutServices about, QObject* parent)
    : QObject(parent)
    , environment_(std::move(environment))
    , backend_(std::move(backend))
    , placement_(placement)
    , archiveBase_(std::move(archiveBase))
    , about_(std::move(about))
    , state_(backend_->state())
    , links_(new ::ui::LinkOpener(environment_.links, this))
    , profileWork_(makeWork(profileTexts(), this))
    , helpItems_(new design::KeyedListModel(this))
    , helpDetailItems_(new design::KeyedListModel(this))
{
    while (!archiveBase_.empty() && archiveBase_.back() == '/') {
        archiveBase_.pop_back();
    }
    helpItems_->apply(personal::helpItems());
    helpDetailItems_->apply(personal::helpDetailItems(helpTopic_.toStdString()));
    dataFeed_ = backend_->subscribe(core::Dispatchers::main(), [this](const PersonalState& next) { onData(next); });
}

PersonalScreen::~PersonalScreen()
{
    dataFeed_.cancel();
}

void PersonalScreen::onData(PersonalState next)
{
    if (next == state_) {
        return;
    }
    state_ = std::move(next);
    Q_EMIT stateChanged();
}

QString PersonalScreen::lastGame() const
{
    return QString::fromStdString(state_.preferences.lastGame);
}

::ui::room::ScreenWork* PersonalScreen::makeWork(::ui::room::FailureTexts texts, QObject* owner) const
{
    return new ::ui::room::ScreenWork(environment_.scope, std::move(texts), environment_.report, owner);
}

void PersonalScreen::showMessage(const std::string& text) const
{
    static_cast<void>(environment_.messages.send(text));
}

void PersonalScreen::launchWrite(std::string failureText, std::function<void()> write)
{
    ::ui::room::launchAndForget(
        environment_.scope, environment_.messages, std::move(failureText), environment_.report, std::move(write));
}

QString PersonalScreen::helpTitle() const
{
    return QString::fromStdString(personal::helpTopic(helpTopic_.toStdString()).title);
}

void PersonalScreen::openHelpTopic(const QString& id)
{
    if (id != helpTopic_) {
        helpTopic_ = id;
        helpDetailItems_->apply(personal::helpDetailItems(id.toStdString()));
        Q_EMIT helpTopicChanged();
    }
    environment_.view.go(QStringLiteral("help-detail"));
}

QString PersonalScreen::signupUrl() const
{
    return QString::fromStdString(archiveBase_ + "/login");
}

QString PersonalScreen::manualUrl() const
{
    return QString::fromStdString(archiveBase_ + "/info/manual/client");
}

QString PersonalScreen::manualCaption() const
{
    const std::optional<core::UriParts> parts = core::parseUri(archiveBase_);
    std::string host = parts && parts->host ? *parts->host : archiveBase_;
    if (parts && parts->port >= 0) {
        host += ":" + std::to_string(parts->port);
    }
    return QString::fromStdString(host + "/info/manual/client");
}

} // namespace account::ui::personal
