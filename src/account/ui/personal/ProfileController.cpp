#include "account/ui/personal/ProfileController.h"

#include "account/ui/personal/PersonalTexts.h"

#include "account/ui/personal/PersonalBackend.h"
#include "account/ui/personal/PersonalScreen.h"
#include "account/ui/personal/ProfileForm.h"

#include "core/async/CurrentJob.h"
#include "ui/room/ScreenWork.h"

namespace account::ui::personal {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

ProfileController::ProfileController(QObject* parent)
    : QObject(parent)
{
}

void ProfileController::setScreen(PersonalScreen* screen)
{
    if (screen == screen_ || screen_ != nullptr) {
        return;
    }
    screen_ = screen;
    if (screen_ == nullptr) {
        return;
    }
    const PersonalPreferences& prefs = screen_->state().preferences;
    name_ = savedName_ = text(prefs.profileName);
    qq_ = savedQq_ = text(prefs.qq);
    connect(screen_, &PersonalScreen::stateChanged, this, &ProfileController::follow);
    ::ui::room::ScreenWork* work = screen_->profileWork();
    connect(work, &::ui::room::ScreenWork::busyChanged, this, &ProfileController::changed);
    connect(work, &::ui::room::ScreenWork::failed, this, [this](const QString& failure) {
        message_ = failure;
        Q_EMIT changed();
    });
    follow();
}

void ProfileController::follow()
{
    if (screen_ == nullptr) {
        return;
    }
    const PersonalPreferences& prefs = screen_->state().preferences;
    const QString storedName = text(prefs.profileName);
    const QString storedQq = text(prefs.qq);
    // A field the user has not touched since the last stored value takes the new one.
    if (storedName != savedName_ || storedQq != savedQq_) {
        if (name_ == savedName_) {
            name_ = storedName;
        }
        if (qq_ == savedQq_) {
            qq_ = storedQq;
        }
        savedName_ = storedName;
        savedQq_ = storedQq;
    }
    if (avatarQq_ != prefs.qq) {
        avatarQq_ = prefs.qq;
        avatar_ = screen_->backend().avatar(prefs.qq);
    }
    Q_EMIT changed();
}

QString ProfileController::storedName() const
{
    return screen_ != nullptr ? text(screen_->state().preferences.profileName) : QString();
}

QString ProfileController::nameCounter() const
{
    return text(profile_form::nameCounter(name_.toStdString()));
}

bool ProfileController::qqValid() const
{
    return profile_form::qqValid(qq_.toStdString());
}

QString ProfileController::qqError() const
{
    return qqValid() ? QString() : PersonalTexts::qqRule();
}

QString ProfileController::editLabel() const
{
    return editing_ ? PersonalTexts::collapse() : PersonalTexts::editProfile();
}

::ui::room::ScreenWork* ProfileController::work() const
{
    return screen_ != nullptr ? screen_->profileWork() : nullptr;
}

bool ProfileController::saving() const
{
    return screen_ != nullptr && screen_->profileWork()->busy();
}

bool ProfileController::canSave() const
{
    return screen_ != nullptr && !saving() && qqValid()
        && profile_form::hasChanges(name_.toStdString(), qq_.toStdString(), screen_->state().preferences);
}

QString ProfileController::saveLabel() const
{
    return saving() ? PersonalTexts::saving() : PersonalTexts::save();
}

void ProfileController::editName(const QString& typed)
{
    if (saving()) {
        return;
    }
    name_ = text(profile_form::nameField(typed.toStdString()));
    message_.clear();
    Q_EMIT changed();
}

void ProfileController::editQq(const QString& typed)
{
    if (saving()) {
        return;
    }
    qq_ = text(profile_form::qqField(typed.toStdString()));
    message_.clear();
    Q_EMIT changed();
}

void ProfileController::toggleEditing()
{
    if (saving()) {
        return;
    }
    editing_ = !editing_;
    message_.clear();
    Q_EMIT changed();
}

void ProfileController::save()
{
    if (!canSave()) {
        return;
    }
    const std::string name = profile_form::nameToSave(name_.toStdString());
    const std::string qq = qq_.toStdString();
    const std::string previous = screen_->state().preferences.qq;
    screen_->profileWork()->start(
        [backend = screen_->sharedBackend(), name, qq, previous] {
            // Once begun, the edit and the clean-up run to their end, whatever leaves meanwhile.
            return core::nonCancellable([&] {
                backend->storeProfile(name, qq);
                return qq == previous || backend->forgetAvatar(previous);
            });
        },
        [self = QPointer<ProfileController>(this)](bool cleaned) {
            if (self != nullptr) {
                self->message_ = cleaned ? PersonalTexts::saved() : PersonalTexts::savedAvatarKept();
                Q_EMIT self->changed();
            }
        });
}

} // namespace account::ui::personal
