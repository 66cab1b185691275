#include "account/ui/personal/AccentEditorController.h"

#include "account/ui/personal/PersonalTexts.h"

#include "account/ui/personal/PersonalBackend.h"
#include "account/ui/personal/PersonalScreen.h"

#include "core/Failure.h"
#include "ui/design/TextLimit.h"
#include "ui/motion/HexColor.h"
#include "ui/room/ScreenWork.h"

namespace account::ui::personal {

namespace {

::ui::room::FailureTexts saveTexts()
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

Hsv startOf(const QString& initialHex)
{
    const std::string start
        = motion::normalizeHexColor(initialHex.toStdString()).value_or(std::string(kDefaultCustomAccent));
    return hsvOf(rgbOfHex(start).value_or(0xD8DFECU));
}

} // namespace

AccentEditorController::AccentEditorController(QObject* parent)
    : QObject(parent)
{
    setInitialHex(QString::fromUtf8(kDefaultCustomAccent.data(), kDefaultCustomAccent.size()));
    started_ = false;
}

void AccentEditorController::setScreen(PersonalScreen* screen)
{
    if (screen == screen_) {
        return;
    }
    screen_ = screen;
    if (work_ != nullptr) {
        work_->deleteLater();
        work_ = nullptr;
    }
    if (screen_ != nullptr) {
        work_ = screen_->makeWork(saveTexts(), this);
        connect(work_, &::ui::room::ScreenWork::busyChanged, this, &AccentEditorController::stateChanged);
        connect(work_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
            failure_ = text;
            Q_EMIT stateChanged();
        });
    }
    Q_EMIT screenChanged();
    Q_EMIT stateChanged();
}

void AccentEditorController::setInitialHex(const QString& hex)
{
    // The editor keeps what the user did: a stored colour that changes while it is open does not
    // reset it.
    if (started_) {
        return;
    }
    started_ = true;
    initialHex_ = hex;
    colour_ = startOf(hex);
    hex_ = QString::fromStdString(
        motion::normalizeHexColor(hex.toStdString()).value_or(std::string(kDefaultCustomAccent)));
    Q_EMIT colourChanged();
}

std::optional<std::string> AccentEditorController::normalized() const
{
    return motion::normalizeHexColor(hex_.toStdString());
}

QString AccentEditorController::hexHint() const
{
    return valid() ? QString() : PersonalTexts::hexRule();
}

QString AccentEditorController::preview() const
{
    const std::optional<std::string> usable = normalized();
    return QString::fromStdString(usable ? *usable : hexOf(colour_));
}

QString AccentEditorController::hueColour() const
{
    return QString::fromStdString(hexOf({ colour_.hue, 1, 1 }));
}

QString AccentEditorController::colour() const
{
    return QString::fromStdString(hexOf(colour_));
}

QString AccentEditorController::description() const
{
    return QString::fromStdString(squareDescription(colour_.saturation, colour_.brightness));
}

bool AccentEditorController::saving() const
{
    return work_ != nullptr && work_->busy();
}

QString AccentEditorController::error() const
{
    return failure_;
}

void AccentEditorController::clearError()
{
    if (!failure_.isEmpty()) {
        failure_.clear();
        Q_EMIT stateChanged();
    }
}

void AccentEditorController::setHsv(qreal hue, qreal saturation, qreal brightness)
{
    colour_ = { static_cast<float>(hue), static_cast<float>(saturation), static_cast<float>(brightness) };
    hex_ = QString::fromStdString(hexOf(colour_));
    Q_EMIT colourChanged();
    Q_EMIT stateChanged();
    clearError();
}

void AccentEditorController::pick(qreal x, qreal y, qreal width, qreal height)
{
    if (saving()) {
        return;
    }
    const SquarePick picked = pickAt(x, y, width, height);
    setHsv(colour_.hue, picked.saturation, picked.brightness);
}

void AccentEditorController::step(qreal saturationStep, qreal brightnessStep)
{
    if (saving()) {
        return;
    }
    setHsv(colour_.hue, stepped(colour_.saturation, static_cast<float>(saturationStep)),
        stepped(colour_.brightness, static_cast<float>(brightnessStep)));
}

void AccentEditorController::editHex(const QString& text)
{
    if (saving()) {
        return;
    }
    hex_ = design::limitUtf16(text, 9);
    if (const std::optional<std::string> usable = normalized()) {
        colour_ = hsvOf(*rgbOfHex(*usable));
    }
    Q_EMIT colourChanged();
    Q_EMIT stateChanged();
    clearError();
}

void AccentEditorController::apply()
{
    const std::optional<std::string> usable = normalized();
    if (!usable || saving() || work_ == nullptr || screen_ == nullptr) {
        return;
    }
    // A failure message stays until a control changes the colour, also while the next save runs.
    work_->start([backend = screen_->sharedBackend(), value = *usable] { backend->storeCustomAccent(value); },
        [this] { Q_EMIT saved(); });
}

void AccentEditorController::cancel()
{
    if (work_ != nullptr) {
        work_->cancel();
    }
}

} // namespace account::ui::personal
