#include "osu/preview/PreviewAudio.h"

#include "osu/preview/MusicPlayer.h"
#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewMusic.h"

#include "osu/preview/PreviewMembers.h"
#include "osu/preview/PreviewTexts.h"

#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/json/JsonText.h"
#include "core/text/DoubleText.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace osu::preview {

namespace {

bool isHash(std::string_view text)
{
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

/// The folder is swept of what an earlier run left once per process, at the first player.
void sweepOnce(const std::string& folder)
{
    static std::atomic<bool> swept { false };
    if (!swept.exchange(true)) {
        core::Dispatchers::io().post([folder] { MusicFiles::sweep(folder); });
    }
}

} // namespace

PreviewAudio::PreviewAudio(Environment environment, StateSink sink)
    : clock_(environment.clock)
    , players_(environment.players)
    , folder_(environment.folder)
    , report_(environment.report)
    , readyMillis_(environment.readyMillis)
    , readyLookMillis_(environment.readyLookMillis)
    , tickMillis_(environment.tickMillis)
    , sink_(std::move(sink))
    , scope_([report = report_](std::exception_ptr failure) {
        if (report) {
            report(std::move(failure));
        }
    })
{
    anchorUptime_ = uptimeSeconds();
    sweepOnce(folder_);
}

PreviewAudio::~PreviewAudio()
{
    close();
}

void PreviewAudio::discard(const std::string& path) const
{
    core::Dispatchers::io().post([path] {
        removeQuietly(path);
        MusicFiles::release(path);
    });
}

void PreviewAudio::onMain(std::function<void(PreviewAudio&)> step)
{
    core::Dispatchers::main().post([alive = std::weak_ptr<int>(alive_), self = this, step = std::move(step)] {
        if (alive.lock()) {
            step(*self);
        }
    });
}

double PreviewAudio::uptimeSeconds() const
{
    return static_cast<double>(clock_.monotonicMillis()) / 1000.0;
}

void PreviewAudio::anchorNow()
{
    anchorPosition_ = position();
    anchorUptime_ = uptimeSeconds();
}

double PreviewAudio::position() const
{
    if (!playing_ || seeking_) {
        return anchorPosition_;
    }
    if (player_ && player_->rate() > 0) {
        const double t = player_->currentSeconds() * 1000.0 - intro_;
        if (std::isfinite(t) && t >= 0) {
            return std::clamp(t, 0.0, duration_);
        }
    }
    return std::clamp(anchorPosition_ + rate_ * (uptimeSeconds() - anchorUptime_) * 1000.0, 0.0, duration_);
}

void PreviewAudio::sendState(std::int64_t id, const std::optional<std::string>& error)
{
    ++sequence_;
    std::string state = "{\"scene\":";
    core::json::appendInteger(state, scene_);
    state += ",\"sequence\":";
    core::json::appendInteger(state, sequence_);
    state += ",\"id\":";
    core::json::appendInteger(state, id);
    state += ",\"position\":";
    core::text::appendDoubleText(state, position());
    state += playing_ ? ",\"playing\":true" : ",\"playing\":false";
    state += seeking_ ? ",\"seeking\":true" : ",\"seeking\":false";
    state += ",\"clockRate\":";
    core::text::appendDoubleText(state, seeking_ ? 0.0 : rate_);
    state += ",\"rate\":";
    core::text::appendDoubleText(state, rate_);
    state += pitch_ ? ",\"pitch\":true" : ",\"pitch\":false";
    state += player_ ? ",\"hasMusic\":true" : ",\"hasMusic\":false";
    state += ",\"age\":0";
    if (error) {
        state += ",\"error\":";
        core::json::appendQuoted(state, *error);
    }
    state += '}';
    if (sink_) {
        sink_(state);
    }
}

void PreviewAudio::pause()
{
    anchorNow();
    playing_ = false;
    if (player_) {
        player_->pause();
    }
    if (tickJob_) {
        tickJob_->cancel();
        tickJob_.reset();
    }
    ++tickLoop_;
    sendState(0);
}

void PreviewAudio::close()
{
    if (closed_) {
        return;
    }
    release();
    closed_ = true;
    scope_.cancel();
}

void PreviewAudio::release()
{
    ++generation_;
    if (loadJob_) {
        loadJob_->cancel();
        loadJob_.reset();
    }
    if (readyLook_) {
        readyLook_->cancel();
        readyLook_.reset();
    }
    if (tickJob_) {
        tickJob_->cancel();
        tickJob_.reset();
    }
    ++tickLoop_;
    if (player_) {
        player_->pause();
        player_->close();
        player_.reset();
    }
    if (musicFile_) {
        discard(*musicFile_);
        musicFile_.reset();
    }
    playing_ = false;
    seeking_ = false;
    anchorPosition_ = 0;
    // What a superseded extraction left behind goes too.
    core::Dispatchers::io().post([folder = folder_] { MusicFiles::sweep(folder); });
}

void PreviewAudio::request(const core::json::Value& message, const std::optional<PreviewDocument>& document)
{
    if (closed_) {
        return;
    }
    const std::optional<std::int64_t> scene = memberLong(message, "scene");
    if (!scene) {
        return;
    }
    const std::int64_t id = memberLong(message, "id").value_or(0);
    const std::optional<std::string> action = memberString(message, "action");
    if (!action) {
        return;
    }
    if (*action == "load") {
        load(message, id, low32(*scene), document);
        return;
    }
    if (low32(*scene) != scene_) {
        return;
    }
    if (*action == "release") {
        release();
        sendState(id);
    } else if (*action == "pause") {
        pause();
        sendState(id);
    } else if (*action == "volume") {
        const double value = memberDouble(message, "value").value_or(0.6);
        volume_ = std::clamp(value, 0.0, 1.0);
        if (player_) {
            player_->setVolume(static_cast<float>(volume_));
        }
        sendState(id);
    } else if (*action == "rate") {
        changeRate(message);
        sendState(id);
    } else if (*action == "play" || *action == "seek") {
        if (*action == "play") {
            playing_ = allowed_;
        }
        if (player_) {
            player_->pause();
        }
        anchorPosition_ = std::clamp(memberDouble(message, "value").value_or(anchorPosition_), 0.0, duration_);
        anchorUptime_ = uptimeSeconds();
        if (player_) {
            seekPlayer(id);
        } else {
            sendState(id);
            startTicks();
        }
    }
}

void PreviewAudio::load(const core::json::Value& message, std::int64_t id, std::int32_t scene,
    const std::optional<PreviewDocument>& document)
{
    release();
    scene_ = scene;
    sequence_ = 0;
    duration_ = std::max(1.0, memberDouble(message, "duration").value_or(1.0));
    intro_ = memberDouble(message, "intro").value_or(0.0);
    anchorPosition_ = std::clamp(memberDouble(message, "position").value_or(0.0), 0.0, duration_);
    rate_ = 1;
    pitch_ = false;
    volume_ = memberDouble(message, "volume").value_or(0.6);
    const std::string hash = memberString(message, "hash").value_or(std::string());
    if (!document || !isHash(hash)) {
        sendState(id, std::string(texts::kBeatmapFileInvalid));
        return;
    }
    const std::int32_t generation = generation_;
    loadJob_ = scope_.launch(core::Dispatchers::io(),
        [path = document->path, hash, folder = folder_, players = players_, generation, id,
            post = [alive = std::weak_ptr<int>(alive_), self = this](std::function<void(PreviewAudio&)> step) {
                core::Dispatchers::main().post([alive, self, step = std::move(step)] {
                    if (alive.lock()) {
                        step(*self);
                    }
                });
            }] {
            std::optional<std::string> file;
            try {
                // Without a sound device there is nothing to play the music with.
                if (players->available()) {
                    file = extractMusic(path, hash, folder);
                }
            } catch (const core::Cancelled&) {
                throw;
            } catch (...) {
                // The page is told only that the music cannot be read.
                post([generation, id](PreviewAudio& self) {
                    if (self.generation_ == generation && !self.closed_) {
                        self.sendState(id, std::string(texts::kMusicReadFailed));
                    }
                });
                return;
            }
            post([generation, id, file](PreviewAudio& self) { self.loaded(generation, id, file); });
        });
}

void PreviewAudio::loaded(std::int32_t generation, std::int64_t id, std::optional<std::string> file)
{
    if (generation_ != generation || closed_) {
        if (file) {
            discard(*file);
        }
        return;
    }
    loadJob_.reset();
    musicFile_ = std::move(file);
    if (!musicFile_) {
        sendState(id);
        return;
    }
    try {
        player_ = players_->create(*musicFile_);
    } catch (...) {
        player_.reset();
    }
    if (!player_) {
        discard(*musicFile_);
        sendState(id, std::string(texts::kMusicReadFailed));
        return;
    }
    player_->setVolume(static_cast<float>(volume_));
    awaitReady(generation, id, clock_.monotonicMillis() + readyMillis_);
}

void PreviewAudio::awaitReady(std::int32_t generation, std::int64_t id, std::int64_t deadline)
{
    if (generation_ != generation || closed_ || !player_) {
        return;
    }
    const MusicPlayer::Status status = player_->status();
    if (status == MusicPlayer::Status::Ready) {
        sendState(id);
        return;
    }
    if (status == MusicPlayer::Status::Failed) {
        // The player and the file's name stay until the next release, as the state says.
        discard(*musicFile_);
        sendState(id, std::string(texts::kMusicReadFailed));
        return;
    }
    if (clock_.monotonicMillis() >= deadline) {
        discard(*musicFile_);
        return;
    }
    readyLook_ = core::Dispatchers::main().postDelayed(
        readyLookMillis_, [alive = std::weak_ptr<int>(alive_), self = this, generation, id, deadline] {
            if (alive.lock()) {
                self->awaitReady(generation, id, deadline);
            }
        });
}

void PreviewAudio::seekPlayer(std::int64_t id)
{
    seeking_ = true;
    const double target = std::max(0.0, (anchorPosition_ + intro_) / 1000.0);
    const std::int32_t generation = generation_;
    const MusicPlayer* player = player_.get();
    player_->seek(target, [alive = std::weak_ptr<int>(alive_), self = this, generation, player, id](bool finished) {
        // Any thread: the answer is taken to Main.
        core::Dispatchers::main().post([alive, self, generation, player, id, finished] {
            if (alive.lock()) {
                self->seekDone(generation, player, id, finished);
            }
        });
    });
}

void PreviewAudio::seekDone(std::int32_t generation, const MusicPlayer* player, std::int64_t id, bool finished)
{
    if (generation_ != generation || closed_ || player_.get() != player) {
        return;
    }
    seeking_ = false;
    anchorUptime_ = uptimeSeconds();
    if (finished && playing_ && anchorPosition_ + intro_ >= 0) {
        player_->playAtRate(rate_);
    }
    if (finished) {
        sendState(id);
    } else {
        sendState(id, std::string(texts::kSeekUnfinished));
    }
    startTicks();
}

void PreviewAudio::changeRate(const core::json::Value& message)
{
    anchorNow();
    rate_ = std::clamp(memberDouble(message, "value").value_or(1.0), 0.1, 2.0);
    pitch_ = memberBoolean(message, "pitch").value_or(false);
    if (player_) {
        player_->setPitchFollowsRate(pitch_);
        if (playing_) {
            player_->playAtRate(rate_);
        }
    }
}

void PreviewAudio::startTicks()
{
    if (tickJob_) {
        tickJob_->cancel();
        tickJob_.reset();
    }
    const std::uint64_t loop = ++tickLoop_;
    onMain([loop](PreviewAudio& self) { self.tick(loop); });
}

void PreviewAudio::tick(std::uint64_t loop)
{
    if (loop != tickLoop_ || !playing_ || closed_) {
        return;
    }
    if (player_ && player_->failed()) {
        playing_ = false;
        player_->pause();
        sendState(0, std::string(texts::kDecodeFailed));
        return;
    }
    const double p = position();
    if (p >= duration_) {
        anchorPosition_ = duration_;
        playing_ = false;
        if (player_) {
            player_->pause();
        }
    } else if (!seeking_ && player_ && player_->rate() == 0 && p + intro_ >= 0) {
        // The music starts after a lead-in here, at most one period late.
        player_->playAtRate(rate_);
    }
    sendState(0);
    tickJob_
        = core::Dispatchers::main().postDelayed(tickMillis_, [alive = std::weak_ptr<int>(alive_), self = this, loop] {
              if (alive.lock()) {
                  self->tick(loop);
              }
          });
}

} // namespace osu::preview
