#include "djmax/ui/b100/B100Export.h"

#include "core/async/Cancelled.h"
#include "core/async/ChildTasks.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/data/DataTexts.h"
#include "djmax/ui/b100/B100DocumentWriter.h"
#include "djmax/ui/b100/B100ExportCore.h"
#include "djmax/ui/b100/B100ExportSession.h"
#include "djmax/ui/b100/B100Failures.h"
#include "djmax/ui/b100/B100Layout.h"
#include "djmax/ui/b100/B100TextMeasurer.h"
#include "djmax/ui/b100/B100Texts.h"
#include "ui/export/ExportSweep.h"
#include "ui/room/ScreenWork.h"

#include <exception>
#include <system_error>
#include <utility>

namespace djmax::ui {

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kRunLimitMillis = 90'000;

void removeQuietly(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace

B100Document generateB100Document(B100ExportCore& core, const B100RunRequest& request)
{
    const core::FairMutex::Guard lock(core.exportMutex);
    core::ensureActive();
    const B100Input& input = request.input;
    const B100Layout layout(
        static_cast<std::int32_t>(input.basic.size()), static_cast<std::int32_t>(input.fresh.size()), request.compact);
    const std::shared_ptr<const B100Art> art = core.artFor(input);
    const std::int64_t held = std::int64_t { art->plate.width() } * art->plate.height() * 4;
    const std::int64_t budget = core.platform->memoryBudget(held);
    const auto songs = static_cast<std::int32_t>(b100DistinctSongs(input).size());
    const std::int32_t width = chooseB100Width(request.quality, layout, songs, budget);
    const std::int32_t jacketPx = b100JacketPixels(width, layout);

    request.status(B100Texts::preparingArtwork());
    const B100Pictures pictures = prepareB100Artwork(*core.platform, input, jacketPx, request.avatar);
    request.status(B100Texts::renderingTiles());

    const B100TextMeasurer measurer;
    const B100Scene scene { layout, *art, pictures.avatar, input, measurer, pictures.jackets, width, request.dark,
        core.environment.footerAddress };
    core::ChildTasks writer;
    return core::ChildTasks::await(writer.async(core::Dispatchers::compute(), [&] {
        return writeB100Document(core.environment.directory, scene,
            [&request](int percent) { request.status(B100Texts::renderingPercent(percent)); });
    }));
}

/// A generated image's file until the session shows it: a run whose outcome is dropped (a newer run,
/// a cancelled session, an export that went) takes its file with it.
struct B100RenderedFile {
    B100Document document;
    bool kept = false;

    explicit B100RenderedFile(B100Document made)
        : document(std::move(made))
    {
    }
    B100RenderedFile(const B100RenderedFile&) = delete;
    B100RenderedFile& operator=(const B100RenderedFile&) = delete;
    ~B100RenderedFile()
    {
        if (!kept) {
            core::Dispatchers::io().post([file = document.file] { removeQuietly(file); });
        }
    }
};

void B100Export::runRequery()
{
    B100ExportSession* session = session_;
    if (!active_ || session->requeryRequest() == session->handledRequery) {
        return;
    }
    session->handledRequery = session->requeryRequest();
    const auto fail = [session](const std::string& message) {
        session->setKeptNote(B100Texts::imageKeptAfter(message));
        session->setRequerying(false);
    };
    if (!input_) {
        fail(B100Texts::returnToScores());
        return;
    }
    if (!samePlayer(playerKey_, *input_)) {
        fail(std::string(djmax::texts::kExportPlayerChanged));
        return;
    }
    session->setRequerying(true);
    session->setStatus(B100Texts::requerying());
    requery_->start(
        [core = core_, old = *input_] {
            B100Input fresh = core->operations.requeryInput(old);
            core::ensureActive();
            return fresh;
        },
        [this, old = *input_](const B100Input& fresh) { requeried(old, fresh); });
}

void B100Export::requeried(const B100Input& old, const B100Input& fresh)
{
    if (!samePlayer(playerKey_, fresh) || fresh.user != old.user || fresh.mode != old.mode || fresh.demo != old.demo) {
        session_->setKeptNote(B100Texts::imageKeptAfter(std::string(djmax::texts::kExportPlayerChanged)));
        return;
    }
    candidate_ = b100InputJson(fresh);
    input_ = fresh;
    compose();
}

void B100Export::runGeneration()
{
    B100ExportSession* session = session_;
    const auto idle = [this, session] {
        generation_->cancel();
        session->setGenerating(false);
    };
    if (!active_ || session->requerying()) {
        idle();
        return;
    }
    if (!input_) {
        idle();
        session->setError(B100Texts::noModeScores());
        return;
    }
    if (!samePlayer(playerKey_, *input_)) {
        idle();
        session->setDocument(std::nullopt);
        session->setRenderedKey(std::nullopt);
        session->setError(std::string(djmax::texts::kExportPlayerChanged));
        return;
    }
    const std::string key = renderKey();
    if (session->renderedKey() == key && session->document()) {
        idle();
        return;
    }
    if (!session->document()) {
        session->setRenderedKey(std::nullopt);
    }
    session->setError(std::nullopt);
    session->setKeptNote(std::nullopt);
    session->setGenerating(true);

    B100RunRequest request { *input_, effectiveCompact(), dark_, session->quality(), {}, {} };
    if (core_->operations.avatarLoader) {
        request.avatar = core_->operations.avatarLoader(input_->qq, samePlayer(playerKey_, *input_));
    }
    generation_->startWithProgress(
        [core = core_, request = std::move(request), self = this](
            const ::ui::room::ScreenWork::Progress& progress) mutable {
            // Progress goes to Main without waiting for it; there it reaches the export only while
            // this run is the one its work waits on, so the export is there to take it.
            request.status = [progress, self](std::string status) {
                progress(
                    [self, status = std::move(status)]() mutable { self->session_->setStatus(std::move(status)); });
            };
            std::shared_ptr<B100RenderedFile> rendered;
            try {
                rendered = std::make_shared<B100RenderedFile>(
                    core::withTimeout(kRunLimitMillis, [&] { return generateB100Document(*core, request); }));
            } catch (const core::TimeoutCancelled&) {
                core::ensureActive();
                throw B100TimedOut();
            }
            core::ensureActive();
            return rendered;
        },
        [this, key, input = *input_](
            const std::shared_ptr<B100RenderedFile>& rendered) { generated(rendered, key, input); });
}

void B100Export::generated(
    const std::shared_ptr<B100RenderedFile>& rendered, const std::string& key, const B100Input& input)
{
    // A run still current when it ends belongs to this session and page; the player is checked
    // again, as the records may have changed hands meanwhile.
    if (!active_ || !samePlayer(playerKey_, input)) {
        return;
    }
    rendered->kept = true;
    session_->setRenderedKey(key);
    session_->setDocument(rendered->document);
    // Only the newest image of the export is kept; older ones are no longer shown anywhere.
    scope_.launch(core::Dispatchers::io(), [directory = core_->environment.directory, file = rendered->document.file] {
        ::ui::removeOtherExports(directory, "b100", file);
    });
}

void B100Export::generationFailed(const QString& text)
{
    session_->setError(text.toStdString());
    if (session_->document()) {
        session_->setKeptNote(B100Texts::imageKept());
    }
}

void B100Export::followWork()
{
    if (!requery_->busy()) {
        session_->setRequerying(false);
    }
    if (!generation_->busy()) {
        session_->setGenerating(false);
    }
}

} // namespace djmax::ui
