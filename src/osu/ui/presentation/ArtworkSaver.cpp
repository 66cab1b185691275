#include "osu/ui/presentation/ArtworkSaver.h"

#include "osu/ui/presentation/ArtworkSave.h"
#include "osu/ui/presentation/ArtworkService.h"
#include "osu/ui/presentation/OsuPresentationTexts.h"

#include "ui/room/ScreenWork.h"

namespace osu::ui {

ArtworkSaver::ArtworkSaver(QObject* parent)
    : QObject(parent)
{
}

// The work goes with the saver, and a running save with it.
ArtworkSaver::~ArtworkSaver() = default;

void ArtworkSaver::setService(ArtworkService* service)
{
    if (service == service_) {
        return;
    }
    service_ = service;
    // A save under way belongs to the old service's page.
    delete work_;
    work_ = nullptr;
    if (service_ != nullptr) {
        ::ui::room::FailureTexts texts;
        texts.general = OsuPresentationTexts::artworkSaveFailed().toStdString();
        work_ = service_->makeWork(std::move(texts), this);
        connect(work_, &::ui::room::ScreenWork::busyChanged, this, &ArtworkSaver::changed);
        connect(work_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
            message_ = text;
            Q_EMIT changed();
        });
    }
    resolve();
}

bool ArtworkSaver::canSave() const
{
    return !address_.isEmpty() && (work_ == nullptr || !work_->busy());
}

void ArtworkSaver::setUrl(const QString& url)
{
    if (url != url_) {
        url_ = url;
        resolve();
    }
}

void ArtworkSaver::resolve()
{
    const QString address = service_ != nullptr ? service_->artworkUrl(url_) : QString();
    if (address != address_) {
        address_ = address;
        // The question was about the other picture.
        confirming_ = false;
    }
    Q_EMIT changed();
}

void ArtworkSaver::requestSave()
{
    if (!canSave() || confirming_) {
        return;
    }
    confirming_ = true;
    Q_EMIT changed();
}

void ArtworkSaver::confirm()
{
    if (!confirming_) {
        return;
    }
    confirming_ = false;
    Q_EMIT changed();
    save(address_);
}

void ArtworkSaver::dismissQuestion()
{
    if (confirming_) {
        confirming_ = false;
        Q_EMIT changed();
    }
}

void ArtworkSaver::dismissMessage()
{
    if (!message_.isEmpty()) {
        message_.clear();
        Q_EMIT changed();
    }
}

void ArtworkSaver::save(const QString& address)
{
    if (service_ == nullptr || work_ == nullptr) {
        message_ = OsuPresentationTexts::artworkSaveFailed();
        Q_EMIT changed();
        return;
    }
    if (work_->busy()) {
        return;
    }
    message_.clear();
    Q_EMIT changed();
    work_->start(
        service_->artworkSave(address.isEmpty() ? std::nullopt : std::optional<std::string>(address.toStdString())),
        [this](std::string message) {
            message_ = QString::fromStdString(message);
            Q_EMIT changed();
        });
}

} // namespace osu::ui
