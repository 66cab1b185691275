#include "account/ui/personal/AppearanceController.h"

#include "account/ui/personal/PersonalTexts.h"

#include "account/ui/personal/AppearanceItems.h"
#include "account/ui/personal/PersonalBackend.h"
#include "account/ui/personal/PersonalScreen.h"

namespace account::ui::personal {

AppearanceController::AppearanceController(QObject* parent)
    : QObject(parent)
    , items_(new design::KeyedListModel(this))
{
}

void AppearanceController::setScreen(PersonalScreen* screen)
{
    if (screen == screen_) {
        return;
    }
    disconnect(stateFeed_);
    screen_ = screen;
    if (screen_ != nullptr) {
        stateFeed_ = connect(screen_, &PersonalScreen::stateChanged, this, &AppearanceController::rebuild);
    }
    rebuild();
}

void AppearanceController::setDark(bool dark)
{
    if (dark != dark_) {
        dark_ = dark;
        rebuild();
    }
}

QString AppearanceController::customAccent() const
{
    return screen_ != nullptr ? QString::fromStdString(screen_->state().preferences.customAccent) : QString();
}

void AppearanceController::rebuild()
{
    if (screen_ != nullptr) {
        items_->apply(appearanceItems(screen_->state().preferences, dark_, screen_->titleLanguage()));
    }
    Q_EMIT changed();
}

void AppearanceController::choose(const QString& preference, const QString& value) const
{
    if (screen_ == nullptr) {
        return;
    }
    // Only the page's own keys; "custom" is stored by the editor alone, with its colour.
    if ((preference != QStringLiteral("appearance") && preference != QStringLiteral("accent")
            && preference != QStringLiteral("titleLanguage"))
        || value == QStringLiteral("custom")) {
        return;
    }
    screen_->launchWrite(PersonalTexts::settingsNotSaved().toStdString(),
        [backend = screen_->sharedBackend(), key = preference.toStdString(), stored = value.toStdString()] {
            backend->storeText(key, stored);
        });
}

void AppearanceController::toggleEffect(const QString& key) const
{
    if (screen_ == nullptr) {
        return;
    }
    const PersonalPreferences& prefs = screen_->state().preferences;
    bool current = false;
    if (key == QStringLiteral("statusBlur")) {
        current = prefs.statusBlur;
    } else if (key == QStringLiteral("glassFrost")) {
        current = prefs.glassFrost;
    } else {
        return;
    }
    screen_->launchWrite(PersonalTexts::settingsNotSaved().toStdString(),
        [backend = screen_->sharedBackend(), name = key.toStdString(), on = !current] {
            backend->storeEffect(name, on);
        });
}

void AppearanceController::openCustomColor()
{
    if (!showCustomColor_) {
        showCustomColor_ = true;
        Q_EMIT customColorChanged();
    }
}

void AppearanceController::closeCustomColor()
{
    if (showCustomColor_) {
        showCustomColor_ = false;
        Q_EMIT customColorChanged();
    }
}

} // namespace account::ui::personal
