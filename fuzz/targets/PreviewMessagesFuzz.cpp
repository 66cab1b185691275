// The preview page's events and audio requests, and what a mirror's or a chart's text says: the
// controller keeps its values in their ranges whatever an event holds, every command and audio
// state it writes is strict JSON, a retry time is never sooner than a second, and the music's
// entry path and file name can never reach outside their folders.
#include "FuzzTarget.h"

#include "osu/preview/NativeMusicPlayer.h"
#include "osu/preview/PreviewAudio.h"
#include "osu/preview/PreviewDownloadFailure.h"
#include "osu/preview/PreviewMusic.h"
#include "osu/preview/PreviewScheme.h"
#include "osu/preview/PreviewState.h"
#include "osu/preview/PreviewStorage.h"

#include "core/async/SystemClock.h"
#include "core/json/JsonError.h"
#include "core/json/Parser.h"

#include <memory>

namespace {

/// A store that is never asked: events download nothing.
class NoStorage final : public osu::preview::PreviewStorage {
public:
    std::optional<osu::preview::PreviewDocument> cached(std::int64_t) override { return std::nullopt; }
    void clear() override { }
    void discard(const osu::preview::PreviewDocument&) override { }
    osu::preview::PreviewDocument download(std::int64_t, osu::preview::PreviewSource, const Progress&) override
    {
        return {};
    }
    std::int64_t resolveSetId(std::int64_t) override { return 1; }
};

bool parses(const std::string& text)
{
    try {
        return core::json::parse(text).isObject();
    } catch (const core::json::JsonError&) {
        return false;
    }
}

void checkController(std::string_view text)
{
    static const int view = 0;
    osu::preview::PreviewState state(
        osu::preview::PreviewState::Environment { std::make_shared<NoStorage>(), {}, {}, core::systemClock(), {} });
    std::vector<std::string> commands;
    state.attach(&view);
    state.installCommandSink(&view, [&](const std::string& command) { commands.push_back(command); });
    state.receive(std::string(text));
    state.receive(R"({"type":"loaded","scene":0})");
    state.receive(std::string(text));
    fuzz::expect(state.rate().value() >= 0.1F && state.rate().value() <= 2.0F, "the rate stays in 0.1..2");
    fuzz::expect(state.duration().value() >= 1.0F, "the duration is at least 1");
    fuzz::expect(
        state.time().value() >= 0.0F && state.time().value() <= state.duration().value(), "time stays in its chart");
    state.seek(state.time().value());
    state.changeRate(state.adjustPitch().value(), state.rate().value());
    state.changeVolume(state.volume().value());
    for (const std::string& command : commands) {
        fuzz::expect(parses(command), "every command is a JSON object");
    }
    state.dispose();
}

void checkAudio(std::string_view text)
{
    core::json::Value request;
    try {
        request = core::json::parse(text);
    } catch (const core::json::JsonError&) {
        return;
    }
    if (!request.isObject()) {
        return;
    }
    std::vector<std::string> states;
    osu::preview::PreviewAudio audio(
        osu::preview::PreviewAudio::Environment { core::systemClock(),
            std::make_shared<osu::preview::NativeMusicPlayers>(std::make_shared<osu::preview::NullAudioOutput>()),
            "/nonexistent/osu-preview-audio", {} },
        [&](const std::string& state) { states.push_back(state); });
    audio.request(request, std::nullopt);
    audio.request(request, osu::preview::PreviewDocument { "chart", "/nonexistent/chart.osu" });
    for (const std::string& state : states) {
        fuzz::expect(parses(state), "every audio state is a JSON object");
    }
    audio.close();
}

} // namespace

SCORVANE_FUZZ_TARGET(preview_messages)
{
    const std::string_view text = fuzz::asText(input);
    checkController(text);
    checkAudio(text);

    constexpr std::int64_t kNow = 1'704'067'200'000;
    const std::int64_t retry = osu::preview::retryTimeOf(std::string(text), kNow);
    fuzz::expect(retry >= kNow + 1'000, "a mirror is left alone at least a second");

    if (const std::optional<std::string> path = osu::preview::normalizeEntryPath(text)) {
        fuzz::expect(!path->starts_with('/') && path->find(':') == std::string::npos, "a plain path is relative");
        fuzz::expect(*path != ".." && !path->starts_with("../") && path->find("/../") == std::string::npos
                && !path->ends_with("/.."),
            "a plain path never climbs");
    }
    const std::string extension = osu::preview::musicExtension(text);
    fuzz::expect(!extension.empty() && extension.size() <= 8
            && extension.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
                == std::string::npos,
        "a music file's extension is letters and digits");
    if (const std::optional<std::string> audio = osu::preview::audioFileName(text)) {
        fuzz::expect(audio->find('\\') == std::string::npos, "the music's name uses forward slashes");
    }
    if (osu::preview::routePreviewRequest("qzpreview", "localhost", text, true, true)
        == osu::preview::PreviewRoute::Page) {
        fuzz::expect(text.starts_with("preview/") && text.find("/../") == std::string::npos && !text.ends_with("/..")
                && text.find('\\') == std::string::npos,
            "a page file lies in the page's folder");
    }
}
