#include "account/ui/personal/OnboardingConnectionController.h"

#include "account/ui/personal/PersonalTexts.h"

#include "account/ui/personal/PersonalBackend.h"

#include "core/Failure.h"
#include "core/text/Whitespace.h"
#include "ui/room/ScreenWork.h"

namespace account::ui::personal {

namespace {

::ui::room::FailureTexts onboardingSaveTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = PersonalTexts::onboardingNotSaved().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return PersonalTexts::onboardingNotSaved().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

bool blank(const QString& text)
{
    return core::text::isBlank(text.toStdString());
}

} // namespace

OnboardingConnectionController::OnboardingConnectionController(QObject* parent)
    : QObject(parent)
{
}

void OnboardingConnectionController::setScreen(PersonalScreen* screen)
{
    if (screen == screen_ || screen_ != nullptr || screen == nullptr) {
        return;
    }
    screen_ = screen;
    const PersonalPreferences& prefs = screen_->state().preferences;
    method_ = QString::fromStdString(prefs.method);
    nickname_ = QString::fromStdString(prefs.nickname);
    work_ = screen_->makeWork(onboardingSaveTexts(), this);
    connect(work_, &::ui::room::ScreenWork::busyChanged, this, &OnboardingConnectionController::changed);
    connect(work_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) { setError(text); });
    connect(screen_, &PersonalScreen::stateChanged, this, &OnboardingConnectionController::changed);
    Q_EMIT changed();
}

void OnboardingConnectionController::setMethod(const QString& method)
{
    if (method != method_) {
        method_ = method;
        error_.clear();
        Q_EMIT changed();
    }
}

void OnboardingConnectionController::setNickname(const QString& nickname)
{
    if (nickname != nickname_) {
        nickname_ = nickname;
        error_.clear();
        Q_EMIT changed();
    }
}

void OnboardingConnectionController::setToken(const QString& token)
{
    if (token != token_) {
        token_ = token;
        error_.clear();
        Q_EMIT changed();
    }
}

void OnboardingConnectionController::setError(QString error)
{
    if (error != error_) {
        error_ = std::move(error);
        Q_EMIT changed();
    }
}

bool OnboardingConnectionController::saving() const
{
    return work_ != nullptr && work_->busy();
}

QString OnboardingConnectionController::storedNickname() const
{
    return screen_ != nullptr ? QString::fromStdString(screen_->state().preferences.nickname) : QString();
}

QString OnboardingConnectionController::storedMethod() const
{
    return screen_ != nullptr ? QString::fromStdString(screen_->state().preferences.method) : QString();
}

bool OnboardingConnectionController::statusShown() const
{
    return screen_ != nullptr && (!blank(storedNickname()) || storedMethod() == QStringLiteral("token"));
}

void OnboardingConnectionController::next()
{
    if (screen_ == nullptr || saving()) {
        return;
    }
    const bool token = method_ == QStringLiteral("token");
    // An identity left as it is stored moves on without a save; a stored token stays in force.
    if (method_ == storedMethod()) {
        if (token && blank(token_)) {
            Q_EMIT advance();
            return;
        }
        const std::string typed = nickname_.toStdString();
        if (!token && !blank(nickname_) && core::text::trim(typed) == screen_->state().preferences.nickname) {
            Q_EMIT advance();
            return;
        }
    }
    const QString value = token ? token_ : nickname_;
    if (blank(value)) {
        setError(PersonalTexts::fillIdentity());
        return;
    }
    // The value goes as typed: the repository trims a nickname itself.
    work_->start([backend = screen_->sharedBackend(), method = method_.toStdString(),
                     text = value.toStdString()] { backend->configure(method, text); },
        [this] {
            token_.clear();
            Q_EMIT changed();
            Q_EMIT advance();
        });
}

void OnboardingConnectionController::skip()
{
    if (saving()) {
        return;
    }
    token_.clear();
    Q_EMIT changed();
    Q_EMIT advance();
}

} // namespace account::ui::personal
