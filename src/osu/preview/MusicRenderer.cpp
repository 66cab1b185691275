#include "osu/preview/MusicRenderer.h"

#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewTexts.h"

#include <SoundTouch.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace osu::preview {

namespace {

/// Frames decoded at a time.
constexpr std::size_t kDecodeBlock = 4096;

} // namespace

struct MusicRenderer::Decoder {
    SNDFILE* file = nullptr;
    SF_INFO info {};
    soundtouch::SoundTouch stretch;
    std::vector<float> raw;
    std::vector<float> mixed;

    ~Decoder()
    {
        if (file != nullptr) {
            sf_close(file);
        }
    }
};

MusicRenderer::MusicRenderer(const std::string& path)
    : decoder_(std::make_unique<Decoder>())
{
    decoder_->file = sf_open(path.c_str(), SFM_READ, &decoder_->info);
    if (decoder_->file == nullptr || decoder_->info.channels < 1 || decoder_->info.samplerate < 1
        || decoder_->info.samplerate > 768'000 || decoder_->info.frames < 0) {
        throw PreviewFailure(std::string(texts::kMusicFormatUnsupported));
    }
    output_ = AudioFormat { decoder_->info.samplerate, std::min(decoder_->info.channels, 2) };
    decoder_->raw.resize(kDecodeBlock * static_cast<std::size_t>(decoder_->info.channels));
    decoder_->mixed.resize(kDecodeBlock * static_cast<std::size_t>(output_.channels));
    decoder_->stretch.setSampleRate(static_cast<unsigned>(decoder_->info.samplerate));
    decoder_->stretch.setChannels(static_cast<unsigned>(output_.channels));
    applySettings();
}

MusicRenderer::~MusicRenderer() = default;

AudioFormat MusicRenderer::sourceFormat() const
{
    return AudioFormat { decoder_->info.samplerate, decoder_->info.channels };
}

double MusicRenderer::durationSeconds() const
{
    return static_cast<double>(decoder_->info.frames) / decoder_->info.samplerate;
}

void MusicRenderer::setOutputFormat(AudioFormat format)
{
    // The channel count is the stretcher's; only the rate follows the device.
    output_.sampleRate = std::max(1, format.sampleRate);
    applySettings();
}

void MusicRenderer::configure(double rate, bool pitchFollows)
{
    rate_ = rate > 0 && std::isfinite(rate) ? rate : 1.0;
    pitchFollows_ = pitchFollows;
    applySettings();
}

void MusicRenderer::applySettings()
{
    // SoundTouch's rate also converts the file's rate to the device's.
    const double conversion = static_cast<double>(decoder_->info.samplerate) / output_.sampleRate;
    if (pitchFollows_) {
        decoder_->stretch.setTempo(1.0);
        decoder_->stretch.setRate(rate_ * conversion);
    } else {
        decoder_->stretch.setTempo(rate_);
        decoder_->stretch.setRate(conversion);
    }
}

void MusicRenderer::seek(double seconds)
{
    const double frames = std::clamp(seconds, 0.0, durationSeconds()) * decoder_->info.samplerate;
    sf_seek(decoder_->file, static_cast<sf_count_t>(std::llround(frames)), SEEK_SET);
    decoder_->stretch.clear();
    ended_ = false;
    flushed_ = false;
}

std::size_t MusicRenderer::render(float* out, std::size_t frames)
{
    const auto channels = static_cast<std::size_t>(output_.channels);
    const auto sourceChannels = static_cast<std::size_t>(decoder_->info.channels);
    std::size_t produced = 0;
    while (produced < frames) {
        produced
            += decoder_->stretch.receiveSamples(out + produced * channels, static_cast<unsigned>(frames - produced));
        if (produced == frames) {
            break;
        }
        if (ended_) {
            if (flushed_) {
                break;
            }
            // What the stretcher still holds comes out once the input has ended.
            decoder_->stretch.flush();
            flushed_ = true;
            continue;
        }
        const sf_count_t read
            = sf_readf_float(decoder_->file, decoder_->raw.data(), static_cast<sf_count_t>(kDecodeBlock));
        if (read < static_cast<sf_count_t>(kDecodeBlock)) {
            ended_ = true;
            failed_ = sf_error(decoder_->file) != SF_ERR_NO_ERROR;
        }
        if (read <= 0) {
            continue;
        }
        const auto count = static_cast<std::size_t>(read);
        const float* input = decoder_->raw.data();
        if (sourceChannels != channels) {
            for (std::size_t frame = 0; frame < count; ++frame) {
                for (std::size_t channel = 0; channel < channels; ++channel) {
                    decoder_->mixed[frame * channels + channel] = decoder_->raw[frame * sourceChannels + channel];
                }
            }
            input = decoder_->mixed.data();
        }
        decoder_->stretch.putSamples(input, static_cast<unsigned>(count));
    }
    return produced;
}

} // namespace osu::preview
