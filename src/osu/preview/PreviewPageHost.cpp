#include "osu/preview/PreviewPageHost.h"

#include "osu/preview/PreviewCommands.h"
#include "osu/preview/PreviewState.h"

#include "osu/preview/PreviewMembers.h"
#include "osu/preview/PreviewTexts.h"

#include "core/Base64.h"
#include "core/BitmapDecoder.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"

namespace osu::preview {

namespace {

std::optional<core::json::Value> objectOf(const std::string& text)
{
    try {
        core::json::Value value = core::json::parse(text);
        if (value.isObject()) {
            return value;
        }
    } catch (const core::json::JsonError&) {
    }
    return std::nullopt;
}

} // namespace

std::size_t base64DecodedLength(std::string_view text)
{
    std::size_t padding = 0;
    for (std::size_t i = text.size(); i > 0 && padding < 2 && text[i - 1] == '='; --i) {
        ++padding;
    }
    const std::size_t whole = text.size() / 4 * 3;
    return whole >= padding ? whole - padding : 0;
}

PreviewPageHost::PreviewPageHost(PreviewState& state, PreviewPage& page, PreviewAudio::Environment audio)
    : state_(state)
    , page_(page)
    , setDocument_(state.document().value())
    , skinDocument_(state.skin().value())
    , createdReload_(state.reloadCount().value())
{
    audio_ = std::make_unique<PreviewAudio>(
        std::move(audio), [this](const std::string& audioState) { sendAudioState(audioState); });
    state_.attach(ownerToken());
}

PreviewPageHost::~PreviewPageHost()
{
    release();
}

bool PreviewPageHost::owns() const
{
    return state_.attachedView() == ownerToken() && state_.reloadCount().value() == createdReload_;
}

void PreviewPageHost::pageFinished()
{
    if (released_) {
        return;
    }
    if (state_.attachedView() == ownerToken()) {
        state_.installCommandSink(ownerToken(), [this, alive = std::weak_ptr<int>(alive_)](const std::string& text) {
            if (alive.lock()) {
                command(text);
            }
        });
    }
    PreviewStart start;
    start.skin = skinDocument_.has_value();
    start.index = state_.selected().value();
    start.beatmapId = state_.beatmapId().value();
    start.rate = state_.rate().value();
    start.pitch = state_.adjustPitch().value();
    start.scroll = state_.scrollSpeed().value();
    start.volume = state_.volume().value();
    start.time = state_.time().value();
    start.scene = state_.scene().value();
    page_.evaluate(startCall(start));
}

void PreviewPageHost::command(const std::string& text)
{
    if (released_) {
        return;
    }
    if (const std::optional<core::json::Value> parsed = objectOf(text)) {
        const std::optional<std::string> action = memberString(*parsed, "action");
        if (action == "pause" || action == "stop" || action == "choose") {
            audio_->pause();
        }
    }
    page_.evaluate(commandCall(text));
}

void PreviewPageHost::message(const std::string& body)
{
    if (released_ || state_.reloadCount().value() != createdReload_ || state_.attachedView() != ownerToken()) {
        return;
    }
    const std::optional<core::json::Value> parsed = objectOf(body);
    if (!parsed) {
        return;
    }
    const std::optional<std::int64_t> scene = memberLong(*parsed, "scene");
    if (!scene || low32(*scene) != state_.scene().value()) {
        return;
    }
    const std::optional<std::string> type = memberString(*parsed, "type");
    if (type == "audio") {
        audio_->request(*parsed, setDocument_);
    } else if (type == "frame") {
        if (std::optional<std::string> image = memberString(*parsed, "image")) {
            acceptFrame(std::move(*image), state_.scene().value());
        }
    } else if (type == "loaded" || type == "drawn") {
        state_.receive(body);
        state_.setDrawn(true);
        containerShown_ = showing_;
    } else {
        state_.receive(body);
    }
}

void PreviewPageHost::acceptFrame(std::string base64, std::int32_t scene)
{
    // Refused by its length alone: a picture past the cap is never decoded.
    if (base64DecodedLength(base64) > kMaxFrameBytes) {
        return;
    }
    core::Dispatchers::compute().post(
        [alive = std::weak_ptr<int>(alive_), self = this, base64 = std::move(base64), scene] {
            std::shared_ptr<const core::Bitmap> picture;
            try {
                const std::optional<core::Bytes> bytes = core::base64Decode(base64);
                if (!bytes || bytes->size() > kMaxFrameBytes) {
                    return;
                }
                picture = std::make_shared<const core::Bitmap>(core::decodeBitmap(*bytes, 4096, 4096));
            } catch (...) {
                // Not a picture, or larger than 4096 pixels a side: as if none came.
                return;
            }
            core::Dispatchers::main().post([alive, self, picture, scene] {
                if (alive.lock()) {
                    self->state_.acceptSnapshot(self->ownerToken(), scene, picture);
                }
            });
        });
}

void PreviewPageHost::processEnded()
{
    state_.setMessage(std::string(texts::kPageStopped));
    release();
}

void PreviewPageHost::release()
{
    if (released_) {
        return;
    }
    command(std::string(hostStopCommand()));
    audio_->close();
    released_ = true;
    if (owns()) {
        state_.detach();
    }
    containerShown_ = false;
    page_.unload();
}

void PreviewPageHost::sendAudioState(const std::string& state)
{
    if (released_) {
        return;
    }
    page_.evaluate(audioStateCall(state));
}

void PreviewPageHost::setShowing(bool showing)
{
    showing_ = showing;
    containerShown_ = showing_ && state_.drawn().value() && !released_;
}

void PreviewPageHost::resumed()
{
    foreground_ = true;
    if (audio_->allowed() != visible_) {
        audio_->setAllowed(visible_);
        if (!visible_) {
            audio_->pause();
        }
    }
}

void PreviewPageHost::paused()
{
    foreground_ = false;
    if (audio_->allowed()) {
        audio_->setAllowed(false);
        audio_->pause();
    }
    command(commandText("pause", state_.scene().value()));
}

} // namespace osu::preview
