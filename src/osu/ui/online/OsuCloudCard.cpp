#include "OsuCloudCard.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/OsuCloudAuth.h"
#include "osu/online/OsuOnline.h"

#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/platform/ExternalLinks.h"

#include <QPointer>

namespace osu::ui::online {

OsuCloudCard::OsuCloudCard(std::shared_ptr<osu::online::OsuOnline> online, ::ui::ExternalLinks& links, QObject* parent)
    : QObject(parent)
    , online_(std::move(online))
    , links_(links)
{
    const std::shared_ptr<osu::online::OsuCloudAuth>& cloud = online_->cloud();
    const QPointer<OsuCloudCard> self(this);
    const auto follow = [this, self](const auto& flow) {
        feeds_.push_back(flow.subscribe(core::Dispatchers::main(), [self](const auto&) {
            if (self) {
                self->refresh();
            }
        }));
    };
    follow(online_->ready());
    if (cloud) {
        follow(cloud->linked());
        follow(cloud->user());
        follow(cloud->busy());
        follow(cloud->pending());
        follow(cloud->message());
    }
    refresh();
}

OsuCloudCard::~OsuCloudCard() = default;

void OsuCloudCard::refresh()
{
    CloudCardInput input;
    input.ready = online_->ready().value();
    if (const std::shared_ptr<osu::online::OsuCloudAuth>& cloud = online_->cloud()) {
        input.linked = cloud->linked().value();
        input.user = cloud->user().value();
        input.busy = cloud->busy().value();
        input.pending = cloud->pending().value();
        input.message = cloud->message().value();
        input.address = address_;
        input.browserFailed = browserFailed_;
    } else {
        input.ready = false;
    }
    CloudCardState next = cloudCardState(input, osu::online::OfficialImages::fromEnvironment());
    if (next == state_) {
        return;
    }
    state_ = std::move(next);
    Q_EMIT changed();
}

void OsuCloudCard::begin()
{
    if (!state_.enabled || !online_->cloud()) {
        return;
    }
    const QPointer<OsuCloudCard> self(this);
    // The sign-in calls this on a worker; the desktop is asked on Main.
    (void)online_->cloud()->begin([self](const std::string& address) {
        core::Dispatchers::main().post([self, address] {
            if (self) {
                self->openAddress(address);
            }
        });
    });
}

void OsuCloudCard::openAddress(const std::string& address)
{
    address_ = address;
    browserFailed_ = false;
    refresh();
    const QPointer<OsuCloudCard> self(this);
    // A desktop without a browser may still say it opened one, so the address stays in sight while
    // the sign-in waits, whatever the answer.
    links_.openBrowser(address, [self, address] {
        if (self && self->address_ == address) {
            self->browserFailed_ = true;
            self->refresh();
        }
    });
}

void OsuCloudCard::check()
{
    if (state_.enabled && online_->cloud()) {
        (void)online_->cloud()->check();
    }
}

void OsuCloudCard::cancel()
{
    if (state_.enabled && online_->cloud()) {
        (void)online_->cloud()->cancel();
    }
}

void OsuCloudCard::askUnlink()
{
    if (state_.enabled && state_.showUnlink) {
        setConfirmUnlink(true);
    }
}

void OsuCloudCard::unlink()
{
    setConfirmUnlink(false);
    if (online_->cloud()) {
        // While an action runs the sign-in ignores this, and the user asks again later.
        (void)online_->cloud()->unlink();
    }
}

void OsuCloudCard::dismissUnlink()
{
    setConfirmUnlink(false);
}

void OsuCloudCard::setConfirmUnlink(bool confirm)
{
    if (confirmUnlink_ != confirm) {
        confirmUnlink_ = confirm;
        Q_EMIT confirmUnlinkChanged();
    }
}

} // namespace osu::ui::online
