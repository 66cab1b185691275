#include "djmax/ui/b100/B100Export.h"

#include "core/async/Cancelled.h"
#include "core/async/ChildTasks.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "djmax/ui/b100/B100DocumentWriter.h"
#include "djmax/ui/b100/B100ExportCore.h"
#include "djmax/ui/b100/B100ExportSession.h"
#include "djmax/ui/b100/B100Layout.h"
#include "djmax/ui/b100/B100TextMeasurer.h"
#include "ui/export/ExportSweep.h"

#include <exception>
#include <system_error>
#include <utility>

namespace djmax::ui {

namespace fs = std::filesystem;

namespace {

const std::string kPlayerChanged = "查分玩家已变化，请返回成绩页重新生成";
const std::string kKept = "；已保留原成绩图";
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

    request.status("正在准备头像与曲绘");
    const B100Pictures pictures = prepareB100Artwork(*core.platform, input, jacketPx, request.avatar);
    request.status("正在分块生成高清图片");

    const B100TextMeasurer measurer;
    const B100Scene scene { layout, *art, pictures.avatar, input, measurer, pictures.jackets, width, request.dark,
        core.environment.footerAddress };
    core::ChildTasks writer;
    return core::ChildTasks::await(writer.async(core::Dispatchers::compute(), [&] {
        return writeB100Document(core.environment.directory, scene,
            [&request](int percent) { request.status("正在生成高清图片 " + std::to_string(percent) + "%"); });
    }));
}

void B100Export::runRequery()
{
    B100ExportSession* session = session_;
    if (!active_ || session->requeryRequest() == session->handledRequery) {
        return;
    }
    session->handledRequery = session->requeryRequest();
    const auto fail = [session](const std::string& message) {
        session->setKeptNote(message + kKept);
        session->setRequerying(false);
    };
    if (!input_) {
        fail("请返回成绩页重新生成");
        return;
    }
    if (!samePlayer(playerKey_, *input_)) {
        fail(kPlayerChanged);
        return;
    }
    session->setRequerying(true);
    session->setStatus("正在重新查分");
    const QPointer<B100ExportSession> target(session);
    requeryJob_ = scope_.launch(
        core::Dispatchers::io(), [core = core_, self = QPointer<B100Export>(this), target, old = *input_] {
            const auto answer = [self, target](std::function<void(B100Export&, B100ExportSession&)> step) {
                core::Dispatchers::main().post([self, target, step = std::move(step)] {
                    if (self != nullptr && target != nullptr) {
                        step(*self, *target);
                        target->setRequerying(false);
                    }
                });
            };
            try {
                B100Input fresh = core->operations.requeryInput(old);
                core::ensureActive();
                answer([old, fresh = std::move(fresh)](B100Export& owner, B100ExportSession& shown) {
                    if (!samePlayer(owner.playerKey_, fresh) || fresh.user != old.user || fresh.mode != old.mode
                        || fresh.demo != old.demo) {
                        shown.setKeptNote(kPlayerChanged + kKept);
                        return;
                    }
                    owner.candidate_ = b100InputJson(fresh);
                    owner.input_ = fresh;
                    owner.compose();
                });
            } catch (const std::exception& failure) {
                const std::string message = failure.what();
                answer([message](B100Export&, B100ExportSession& shown) {
                    shown.setKeptNote((message.empty() ? std::string("重新查分失败") : message) + kKept);
                });
            } catch (...) {
                answer([](B100Export&, B100ExportSession&) {});
                throw;
            }
        });
}

void B100Export::runGeneration()
{
    B100ExportSession* session = session_;
    const std::int32_t token = ++session->generation;
    if (!active_ || session->requerying()) {
        session->setGenerating(false);
        return;
    }
    if (!input_) {
        session->setGenerating(false);
        session->setError("此键位尚无可用成绩，请先获取成绩");
        return;
    }
    if (!samePlayer(playerKey_, *input_)) {
        session->setDocument(std::nullopt);
        session->setRenderedKey(std::nullopt);
        session->setGenerating(false);
        session->setError(kPlayerChanged);
        return;
    }
    const std::string key = renderKey();
    if (session->renderedKey() == key && session->document()) {
        session->setGenerating(false);
        return;
    }
    if (!session->document()) {
        session->setRenderedKey(std::nullopt);
    }
    session->setError(std::nullopt);
    session->setKeptNote(std::nullopt);
    session->setGenerating(true);

    const QPointer<B100Export> self(this);
    const QPointer<B100ExportSession> target(session);
    const auto current
        = [self, target, token] { return self != nullptr && target != nullptr && target->generation == token; };
    B100RunRequest request { *input_, effectiveCompact(), dark_, session->quality(), {}, {} };
    if (core_->operations.avatarLoader) {
        request.avatar = core_->operations.avatarLoader(input_->qq, samePlayer(playerKey_, *input_));
    }
    request.status = [current, target](std::string status) {
        // Progress goes to Main without waiting for it; a stale run's texts are dropped there.
        core::Dispatchers::main().post([current, target, status = std::move(status)]() mutable {
            if (current()) {
                target->setStatus(std::move(status));
            }
        });
    };
    generationJob_ = scope_.launch(
        core::Dispatchers::io(), [core = core_, self, target, current, token, key, request = std::move(request)] {
            std::optional<std::string> failure;
            try {
                const B100Document document
                    = core::withTimeout(kRunLimitMillis, [&] { return generateB100Document(*core, request); });
                try {
                    core::ensureActive();
                } catch (...) {
                    removeQuietly(document.file);
                    throw;
                }
                core::Dispatchers::main().post([self, target, token, key, input = request.input, document] {
                    if (self != nullptr) {
                        self->publish(target, token, input, key, document);
                    } else {
                        removeQuietly(document.file);
                    }
                });
            } catch (...) {
                failure = b100GenerationFailure(std::current_exception());
                if (!failure) {
                    core::Dispatchers::main().post([current, target] {
                        if (current()) {
                            target->setGenerating(false);
                        }
                    });
                    throw;
                }
            }
            core::Dispatchers::main().post([current, target, failure] {
                if (!current()) {
                    return;
                }
                if (failure) {
                    target->setError(failure);
                    if (target->document()) {
                        target->setKeptNote("已保留原成绩图。可重试生成最新成绩图，或重新查分绘制。");
                    }
                }
                target->setGenerating(false);
            });
        });
}

void B100Export::publish(const QPointer<B100ExportSession>& session, std::int32_t token, const B100Input& input,
    const std::string& key, const B100Document& document)
{
    const bool current = session != nullptr && session == session_ && session->generation == token && active_
        && samePlayer(playerKey_, input);
    if (!current) {
        scope_.launch(core::Dispatchers::io(), [file = document.file] { removeQuietly(file); });
        return;
    }
    session->setRenderedKey(key);
    session->setDocument(document);
    // Only the newest image of the export is kept; older ones are no longer shown anywhere.
    scope_.launch(core::Dispatchers::io(), [directory = core_->environment.directory, file = document.file] {
        ::ui::removeOtherExports(directory, "b100", file);
    });
}

} // namespace djmax::ui
