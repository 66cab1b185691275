#include "osu/ui/preview/PreviewRendererHost.h"

#include "osu/ui/preview/PreviewController.h"

#include "osu/preview/desktop/DesktopPreviewPage.h"

#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewState.h"

#include <exception>

namespace osu::ui {

PreviewRendererHost::PreviewRendererHost(QObject* parent)
    : QObject(parent)
{
}

PreviewRendererHost::~PreviewRendererHost()
{
    drop();
}

void PreviewRendererHost::setController(PreviewController* controller)
{
    if (controller == controller_) {
        return;
    }
    drop();
    controller_ = controller;
    if (controller_ != nullptr) {
        connections_.push_back(connect(controller_, &PreviewController::disposing, this, [this] {
            drop();
            controller_ = nullptr;
        }));
        // The surface publishes before each frame: the view follows within the same frame.
        connections_.push_back(
            connect(controller_, &PreviewController::viewportPublished, this, &PreviewRendererHost::place));
        connections_.push_back(connect(controller_, &PreviewController::changed, this, &PreviewRendererHost::follow));
    }
    Q_EMIT controllerChanged();
    follow();
}

void PreviewRendererHost::setActive(bool active)
{
    if (active != active_) {
        active_ = active;
        Q_EMIT flagsChanged();
        place();
    }
}

void PreviewRendererHost::setCovered(bool covered)
{
    if (covered != covered_) {
        covered_ = covered;
        Q_EMIT flagsChanged();
        place();
    }
}

void PreviewRendererHost::setForeground(bool foreground)
{
    if (foreground != foreground_) {
        foreground_ = foreground;
        Q_EMIT flagsChanged();
        if (rendering_ != nullptr) {
            rendering_->setForeground(foreground);
        }
        place();
    }
}

void PreviewRendererHost::setLive(bool live)
{
    if (live != live_) {
        live_ = live;
        Q_EMIT flagsChanged();
        follow();
    }
}

QObject* PreviewRendererHost::page() const
{
    return page_;
}

void PreviewRendererHost::componentComplete()
{
    complete_ = true;
    follow();
}

void PreviewRendererHost::follow()
{
    if (!complete_) {
        return;
    }
    preview::PreviewState* state = controller_ != nullptr ? controller_->state() : nullptr;
    if (state == nullptr) {
        return;
    }
    if (rendering_ == nullptr) {
        rendering_ = std::make_unique<preview::PreviewRendering>(*state);
        rendering_->setForeground(foreground_);
    }
    // A page without a set would show nothing: the web engine starts with the first set.
    const bool wanted = live_ && state->document().value().has_value();
    // A page that let go of itself (its process ended) stays stopped until a new reload count:
    // made again at once, a renderer that always crashes would load the set over and over.
    const bool current = page_ != nullptr && page_->host().createdReload() == state->reloadCount().value();
    if (!wanted || !current) {
        release();
    }
    if (wanted && page_ == nullptr) {
        const preview::PreviewPlatform& platform = controller_->platform();
        std::string folder = platform.audioFolder;
        if (folder.empty()) {
            try {
                folder = preview::previewAudioDirectory();
            } catch (const std::exception&) {
                // No caches folder: no music can be taken out; the set plays on the silent clock.
                controller_->report()(std::current_exception());
            }
        }
        page_ = new preview::DesktopPreviewPage(*state,
            preview::DesktopPreviewPage::Environment {
                preview::PreviewAudio::Environment {
                    controller_->clock(), platform.players, std::move(folder), controller_->report() },
            },
            this);
        rendering_->setHost(&page_->host());
        Q_EMIT pageChanged();
    }
    place();
}

void PreviewRendererHost::release()
{
    if (page_ == nullptr) {
        return;
    }
    preview::DesktopPreviewPage* old = page_;
    page_ = nullptr;
    if (rendering_ != nullptr) {
        rendering_->setHost(nullptr);
    }
    // The music stops and the page goes first; the view lets it go before the object does.
    old->release();
    Q_EMIT pageChanged();
    old->setParent(nullptr);
    old->deleteLater();
}

void PreviewRendererHost::place()
{
    if (rendering_ == nullptr) {
        return;
    }
    rendering_->update(active_, covered_ || (controller_ != nullptr && controller_->surfaceMoving()));
    const preview::PreviewPlacement& placement = rendering_->placement();
    const QRectF container(
        placement.containerX, placement.containerY, placement.containerWidth, placement.containerHeight);
    const QRectF view(placement.viewX, placement.viewY, placement.viewWidth, placement.viewHeight);
    const bool shown = rendering_->shown();
    if (container != container_ || view != view_ || shown != shown_) {
        container_ = placement.placed ? container : container_;
        view_ = placement.placed ? view : view_;
        shown_ = shown;
        Q_EMIT placementChanged();
    }
}

void PreviewRendererHost::drop()
{
    release();
    for (const QMetaObject::Connection& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
    rendering_.reset();
    if (shown_) {
        shown_ = false;
        Q_EMIT placementChanged();
    }
}

} // namespace osu::ui
