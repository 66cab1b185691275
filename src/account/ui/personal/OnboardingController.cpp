#include "account/ui/personal/OnboardingController.h"

#include "account/ui/personal/PersonalTexts.h"

#include "account/ui/personal/GuideTexts.h"
#include "account/ui/personal/PersonalBackend.h"

#include "core/Failure.h"
#include "ui/room/ScreenWork.h"

namespace account::ui::personal {

namespace {

QString onboardingText(const std::string& text)
{
    return QString::fromStdString(text);
}

// Every failure of a step or finish write reads the same; an unexpected one is also reported.
::ui::room::FailureTexts guideTexts()
{
    ::ui::room::FailureTexts texts;
    texts.general = PersonalTexts::settingsNotSaved().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (dynamic_cast<const core::Failure*>(&failure) != nullptr) {
            return PersonalTexts::settingsNotSaved().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

} // namespace

OnboardingController::OnboardingController(QObject* parent)
    : QObject(parent)
{
}

OnboardingController::~OnboardingController() = default;

void OnboardingController::setScreen(PersonalScreen* screen)
{
    if (screen == screen_ || screen_ != nullptr || screen == nullptr) {
        return;
    }
    screen_ = screen;
    work_ = screen_->makeWork(guideTexts(), this);
    connect(work_, &::ui::room::ScreenWork::failed, this,
        [this](const QString& text) { screen_->showMessage(text.toStdString()); });
    connect(screen_, &PersonalScreen::stateChanged, this, &OnboardingController::preferencesChanged);
    Q_EMIT changed();
    Q_EMIT preferencesChanged();
    if (complete_) {
        start();
    }
}

void OnboardingController::setReplay(bool replay)
{
    if (started_ || replay == replay_) {
        return;
    }
    replay_ = replay;
    Q_EMIT changed();
}

void OnboardingController::componentComplete()
{
    complete_ = true;
    if (screen_ != nullptr) {
        start();
    }
}

void OnboardingController::start()
{
    if (started_) {
        return;
    }
    started_ = true;
    // Taken once: later changes of the stored step do not move the guide.
    step_ = replay_ ? 0 : guideStepShown(screen_->state().preferences.onboardingStep);
    Q_EMIT stepChanged();
}

bool OnboardingController::busy() const
{
    return work_ != nullptr && work_->busy();
}

QString OnboardingController::stepChip() const
{
    return onboardingText(guideStepChip(step_));
}

QString OnboardingController::progressDescription() const
{
    return onboardingText(guideProgressDescription(step_));
}

QString OnboardingController::identitySummary() const
{
    if (screen_ == nullptr) {
        return {};
    }
    const PersonalPreferences& prefs = screen_->state().preferences;
    return onboardingText(personal::identitySummary(prefs.nickname, prefs.method));
}

QString OnboardingController::appearanceSummary() const
{
    if (screen_ == nullptr) {
        return {};
    }
    const PersonalPreferences& prefs = screen_->state().preferences;
    return onboardingText(personal::appearanceSummary(prefs.appearance, prefs.accent, prefs.titleLanguage));
}

bool OnboardingController::statusBlur() const
{
    return screen_ != nullptr && screen_->state().preferences.statusBlur;
}

void OnboardingController::next()
{
    if (step_ < 3) {
        move(step_ + 1);
    }
}

bool OnboardingController::back()
{
    if (step_ <= 0) {
        return false;
    }
    move(step_ - 1);
    return true;
}

void OnboardingController::move(int target)
{
    if (work_ == nullptr || busy() || !started_) {
        return;
    }
    // The screen keeps the old step until the new one is stored.
    work_->start(
        [backend = screen_->sharedBackend(), target, store = !replay_] {
            if (store) {
                backend->storeOnboardingStep(target);
            }
        },
        [this, target] {
            forward_ = target > step_;
            step_ = target;
            Q_EMIT stepChanged();
            Q_EMIT moved();
        });
}

void OnboardingController::finish()
{
    if (work_ == nullptr || busy() || !started_) {
        return;
    }
    // A replay is finished the same way: the guide counts as seen from then on.
    work_->start([backend = screen_->sharedBackend()] { backend->completeOnboarding(); }, [this] { Q_EMIT done(); });
}

qreal OnboardingController::pagePadding(qreal width)
{
    return guidePagePadding(width);
}

} // namespace account::ui::personal
