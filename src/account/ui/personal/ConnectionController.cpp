#include "account/ui/personal/ConnectionController.h"

#include "account/ui/personal/PersonalTexts.h"

#include "account/ui/personal/PersonalBackend.h"
#include "account/ui/personal/PersonalScreen.h"

#include "core/Failure.h"
#include "core/text/Whitespace.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenWork.h"

namespace account::ui::personal {

namespace {

::ui::room::FailureTexts textsOf(const QString& shown)
{
    std::string text = shown.toStdString();
    ::ui::room::FailureTexts texts;
    texts.general = text;
    texts.known = [text](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return text;
        }
        return std::nullopt;
    };
    return texts;
}

} // namespace

ConnectionController::ConnectionController(QObject* parent)
    : QObject(parent)
{
}

void ConnectionController::setScreen(PersonalScreen* screen)
{
    if (screen == screen_ || screen_ != nullptr) {
        return;
    }
    screen_ = screen;
    if (screen_ == nullptr) {
        return;
    }
    const PersonalPreferences& prefs = screen_->state().preferences;
    if (prefs.demoMode) {
        method_ = QStringLiteral("nickname");
        nickname_ = QString::fromStdString(screen_->backend().demoNickname());
    } else {
        method_ = QString::fromStdString(prefs.method);
        nickname_ = QString::fromStdString(prefs.nickname);
    }
    saveWork_ = screen_->makeWork(textsOf(PersonalTexts::connectionNotSaved()), this);
    exitWork_ = screen_->makeWork(textsOf(PersonalTexts::leaveFailed()), this);
    for (::ui::room::ScreenWork* work : { saveWork_, exitWork_ }) {
        connect(work, &::ui::room::ScreenWork::busyChanged, this, &ConnectionController::changed);
        connect(work, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
            error_ = text;
            Q_EMIT changed();
        });
    }
    stateFeed_ = connect(screen_, &PersonalScreen::stateChanged, this, &ConnectionController::changed);
    Q_EMIT changed();
}

void ConnectionController::setMethod(const QString& method)
{
    if (method != method_) {
        method_ = method;
        Q_EMIT changed();
    }
}

void ConnectionController::setNickname(const QString& nickname)
{
    if (nickname != nickname_) {
        nickname_ = nickname;
        Q_EMIT changed();
    }
}

void ConnectionController::setToken(const QString& token)
{
    if (token != token_) {
        token_ = token;
        Q_EMIT changed();
    }
}

bool ConnectionController::demo() const
{
    return screen_ != nullptr && screen_->state().preferences.demoMode;
}

QString ConnectionController::storedNickname() const
{
    return screen_ != nullptr ? QString::fromStdString(screen_->state().preferences.nickname) : QString();
}

QString ConnectionController::storedMethod() const
{
    return screen_ != nullptr ? QString::fromStdString(screen_->state().preferences.method) : QString();
}

bool ConnectionController::busy() const
{
    return (saveWork_ != nullptr && saveWork_->busy()) || (exitWork_ != nullptr && exitWork_->busy());
}

bool ConnectionController::canSave() const
{
    const QString& value = method_ == QStringLiteral("token") ? token_ : nickname_;
    return screen_ != nullptr && !busy() && !core::text::isBlank(value.toStdString());
}

void ConnectionController::save()
{
    if (!canSave()) {
        return;
    }
    const bool token = method_ == QStringLiteral("token");
    saveWork_->start([backend = screen_->sharedBackend(), method = method_.toStdString(),
                         value = (token ? token_ : nickname_).toStdString()] { backend->configure(method, value); },
        [this] {
            token_.clear();
            Q_EMIT changed();
            done();
        });
}

void ConnectionController::exitDemo()
{
    if (screen_ == nullptr || busy()) {
        return;
    }
    exitWork_->start([backend = screen_->sharedBackend()] { backend->exitDemo(); }, [this] { done(); });
}

void ConnectionController::done()
{
    if (screen_ != nullptr) {
        ::ui::room::RoomView& view = screen_->view();
        view.go(QStringLiteral("home"));
        view.selectTab(kScoresTab);
    }
}

} // namespace account::ui::personal
