// Downloads: what the user typed becomes a set id, the set comes from the cache or from the
// mirrors in turn (each within its time limit, a rate-limited one skipped), and the outcome is
// told as text. The job runs on a worker; every change of the state is posted to Main and made
// only while its download generation is current.

#include "osu/preview/PreviewState.h"
#include "osu/preview/PreviewTexts.h"

#include "osu/preview/PreviewDownloadFailure.h"
#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewStorage.h"

#include "osu/data/BeatmapInput.h"

#include "core/DecimalText.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"

#include <algorithm>

namespace osu::preview {

/// What one download works from, fixed when it starts.
struct PreviewState::DownloadPlan {
    // Value of downloadGeneration_ taken at the start; a step posted for this download is dropped
    // once the two differ.
    std::int32_t generation = 0;
    BeatmapInput input;
    std::vector<PreviewSource> mirrors;
    // Monotonic deadlines copied from limitedUntil_ on Main, so the worker reads and updates its
    // own map and never the state's.
    std::map<PreviewSource, std::int64_t> limitedUntil;
};

namespace {

/// Counts one job of a worker as running until its last step, waits included, is over.
class Running {
public:
    // Made while the job's closure is built, before launch, so a job still waiting for a worker
    // already counts.
    explicit Running(std::shared_ptr<std::atomic<int>> count)
        : count_(std::move(count))
    {
        ++*count_;
    }
    // Runs when the last copy of the closure is gone, so a normal return, an exception and a job
    // dropped before its start all count down exactly once.
    ~Running() { --*count_; }
    // A copy would count down a second time for a single count up.
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    // Shared, so the counter stays alive for a job that outlasts the PreviewState.
    std::shared_ptr<std::atomic<int>> count_;
};

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // The break goes in front of a line once there is text, so "a" and "b" give "a\nb" with no
        // break at the end.
        text += text.empty() ? "" : "\n";
        text += line;
    }
    return text;
}

// With 512 of 2048 bytes the label is followed by 25%. With no total, or a total of 0, it is
// followed by whole kilobytes instead: 12288 bytes read as 12 KB.
std::string progressText(std::string_view label, std::int64_t received, std::optional<std::int64_t> total)
{
    std::string text(label);
    text += " · ";
    if (total && *total >= 1) {
        // The long double keeps received * 100 from overflowing, and the clamp holds the figure at
        // 100 when more bytes arrive than were announced.
        const std::int64_t percent = std::clamp<std::int64_t>(
            static_cast<std::int64_t>(static_cast<long double>(received) * 100 / static_cast<long double>(*total)), 0,
            100);
        return text + core::decimalText(percent) + "%";
    }
    return text + texts::downloadedSoFar(received / 1024);
}

} // namespace

void PreviewState::download()
{
    // One download at a time: a further call does nothing until the running one ends or cancel()
    // resets busy_.
    if (busy_.value()) {
        return;
    }
    const BeatmapInput input = parseBeatmapInput(input_.value(), siteHost_);
    if (input.kind == BeatmapInput::Kind::Invalid) {
        message_.set(std::string(texts::kEnterInput));
        return;
    }
    // Taking a new number makes any step still queued from an earlier download stale.
    const std::int32_t generation = ++downloadGeneration_;
    busy_.set(true);
    message_.set(std::nullopt);
    progress_.set(std::string(texts::kFetchingSet));

    auto plan = std::make_shared<DownloadPlan>();
    plan->generation = generation;
    plan->input = input;
    plan->mirrors = mirrorsOf(source_.value());
    plan->limitedUntil = limitedUntil_;
    // Wraps a step so that the generation is compared when the step runs on Main, not when it is
    // posted; a cancel() in between therefore still stops it.
    const auto whenCurrent = [post = poster(), generation](std::function<void(PreviewState&)> step) {
        post([generation, step = std::move(step)](PreviewState& self) {
            if (self.downloadGeneration_ == generation) {
                step(self);
            }
        });
    };
    // The job works on copies and shared pointers and reaches the state only through posted steps.
    // The clock alone is held by reference, so it must outlive the job.
    downloadJob_ = scope_.launch(core::Dispatchers::io(),
        [plan, whenCurrent, post = poster(), report = report_, storage = storage_,
            attemptMillis = limits_.attemptMillis, &clock = clock_, running = std::make_shared<Running>(running_)] {
            try {
                std::int64_t setId = plan->input.id;
                // A beatmap id names one difficulty, while the cache and the mirrors are asked by
                // set id, so it is resolved first.
                if (plan->input.kind == BeatmapInput::Kind::Beatmap) {
                    setId = storage->resolveSetId(plan->input.id);
                }
                // A cached set skips the whole mirror loop, and the label then keeps naming the
                // local cache.
                std::optional<PreviewDocument> document = storage->cached(setId);
                std::string label(texts::kLocalCache);
                if (!document) {
                    std::vector<std::string> lines;
                    const auto count = static_cast<std::int64_t>(plan->mirrors.size());
                    for (std::int64_t i = 0; i < count && !document; ++i) {
                        core::ensureActive();
                        const PreviewSource mirror = plan->mirrors[static_cast<std::size_t>(i)];
                        const std::string name(sourceLabel(mirror));
                        const auto limited = plan->limitedUntil.find(mirror);
                        // Only a deadline still ahead skips the mirror: with one at 65000 and the
                        // clock at 60000, the line tells a wait of 5000 ms; at 65000 the mirror is
                        // tried again.
                        if (limited != plan->limitedUntil.end() && limited->second > clock.monotonicMillis()) {
                            lines.push_back(texts::mirrorStillLimited(
                                name, retryWaitText(limited->second - clock.monotonicMillis())));
                            continue;
                        }
                        // The place is the mirror's position in the list, so skipped ones count
                        // too: with the first of two limited, the second shows 2/2.
                        whenCurrent([text = texts::connectingTo(name, i + 1, count)](
                                        PreviewState& self) { self.progress_.set(text); });
                        const PreviewStorage::Progress progress
                            = [whenCurrent, name](std::int64_t received, std::optional<std::int64_t> total) {
                                  whenCurrent([text = progressText(name, received, total)](
                                                  PreviewState& self) { self.progress_.set(text); });
                              };
                        try {
                            // The document is assigned only when the download returns, and that
                            // ends the loop; after any exception it stays empty and the next
                            // mirror gets its turn with a fresh time limit.
                            document = core::withTimeout(
                                attemptMillis, [&] { return storage->download(setId, mirror, progress); });
                            label = name;
                        } catch (const core::TimeoutCancelled&) {
                            // A timeout ends this attempt alone, so it is noted and the loop goes
                            // on, unlike the cancellation handled next.
                            lines.push_back(texts::mirrorTimedOut(name));
                            whenCurrent([text = joined(lines)](PreviewState& self) { self.message_.set(text); });
                        } catch (const core::Cancelled&) {
                            // Without this handler the catch-all below would record a cancelled
                            // job as a failed mirror and go on to the next.
                            throw;
                        } catch (...) {
                            // A cancelled transfer may surface as an ordinary error; this check
                            // leaves the loop then instead of blaming the mirror.
                            core::ensureActive();
                            const std::exception_ptr failure = std::current_exception();
                            std::string wait;
                            try {
                                // Rethrown only to learn its type: a refusal may carry a delay,
                                // while any other failure leaves the wait empty and mirrorFailed()
                                // omits it.
                                std::rethrow_exception(failure);
                            } catch (const PreviewDownloadFailure& refusal) {
                                if (const std::optional<std::int64_t> delay = refusal.retryDelayMillis()) {
                                    // Turns the delay into a point in time: 30000 ms told at 10000
                                    // gives a deadline of 40000.
                                    const std::int64_t deadline = clock.monotonicMillis() + *delay;
                                    plan->limitedUntil[mirror] = deadline;
                                    // Posted without the generation check, because the mirror's
                                    // limit holds for later downloads even if this one has been
                                    // replaced.
                                    post([mirror, deadline](
                                             PreviewState& self) { self.limitedUntil_[mirror] = deadline; });
                                    wait = retryWaitText(*delay);
                                }
                            } catch (...) {
                            }
                            lines.push_back(texts::mirrorFailed(
                                name, previewFailureText(failure, std::string(texts::kDownloadFailed), report), wait));
                            whenCurrent([text = joined(lines)](PreviewState& self) { self.message_.set(text); });
                        }
                    }
                    if (!document) {
                        // Caught by the outer catch-all, which turns it into the final message.
                        // The lines are empty when there was no mirror to go through.
                        throw PreviewDownloadFailure(lines.empty() ? std::string(texts::kNoSource) : joined(lines));
                    }
                }
                core::ensureActive();
                whenCurrent([plan, document = *document, setId, label](PreviewState& self) {
                    self.finishDownload(plan->generation, *plan, document, setId, label);
                });
            } catch (const core::Cancelled&) {
                // After cancel() the generation has moved on and this step is dropped; it matters
                // when the job is cancelled some other way.
                whenCurrent([](PreviewState& self) {
                    self.busy_.set(false);
                    self.progress_.set(std::string());
                });
                throw;
            } catch (...) {
                const std::string text
                    = previewFailureText(std::current_exception(), std::string(texts::kSetDownloadFailed), report);
                whenCurrent([text](PreviewState& self) { self.message_.set(text); });
            }
            // Reached after success and failure alike; the cancelled path has rethrown by then and
            // posts its own reset.
            whenCurrent([](PreviewState& self) {
                self.busy_.set(false);
                self.progress_.set(std::string());
            });
        });
}

// Runs on Main through whenCurrent. The target is settled before applyDocument(), so the document
// is applied with the new target already in place.
void PreviewState::finishDownload(std::int32_t, const DownloadPlan& plan, const PreviewDocument& document,
    std::int64_t setId, const std::string& label)
{
    if (plan.input.kind == BeatmapInput::Kind::Beatmap) {
        // The label describes the earlier target, so it survives only when the same beatmap was
        // downloaded.
        if (beatmapId_.value() != plan.input.id) {
            targetLabel_.set(std::nullopt);
        }
        beatmapId_.set(plan.input.id);
        targetSetId_ = setId;
    } else if (targetSetId_ != setId) {
        // A set link names no difficulty. With a target in set 10, downloading set 10 keeps it,
        // while set 11 clears it, since that target would not be found there.
        beatmapId_.set(std::nullopt);
        targetSetId_.reset();
        targetLabel_.set(std::nullopt);
    }
    applyDocument(document, false, setId);
    // Kept for the page's first "loaded" when that has nothing of its own to say; it would
    // otherwise clear the line as soon as it has shown.
    downloadNotice_ = texts::sourceUsed(label);
    message_.set(downloadNotice_);
}

void PreviewState::cancel()
{
    // Raised first, so steps already queued on Main become stale. The job's own closing step is
    // among them, which is why busy_ and progress_ are reset here.
    ++downloadGeneration_;
    if (downloadJob_) {
        downloadJob_->cancel();
        downloadJob_.reset();
    }
    busy_.set(false);
    progress_.set(std::string());
}

void PreviewState::clear()
{
    // A download still running would bring its set back after the cache is emptied.
    cancel();
    fullscreen_.set(false);
    send("stop");
    // Forgets a skin on trial together with the one to return to, so a late "skin-error" has
    // nothing to restore.
    skinPending_ = false;
    previousSkin_.reset();
    pendingMessage_.reset();
    downloadNotice_.reset();
    document_.set(std::nullopt);
    skin_.set(std::nullopt);
    setId_.reset();
    beatmapId_.set(std::nullopt);
    targetSetId_.reset();
    targetLabel_.set(std::nullopt);
    difficulties_.set({});
    nextScene();
    reloadCount_.set(reloadCount_.value() + 1);
    // The state is emptied at once on Main; only the deletion, which blocks, goes to a worker.
    scope_.launch(core::Dispatchers::io(),
        [post = poster(), report = report_, storage = storage_, running = std::make_shared<Running>(running_)] {
            std::optional<std::string> text;
            try {
                storage->clear();
                text = texts::kCacheCleared;
            } catch (const core::Cancelled&) {
                throw;
            } catch (...) {
                // Whatever stopped it, the user can only try again.
                static_cast<void>(previewFailureText(std::current_exception(), {}, report));
                text = texts::kClearFailed;
            }
            post([text](PreviewState& self) { self.message_.set(text); });
        });
}

void PreviewState::discardSkin(const std::optional<PreviewDocument>& skin)
{
    // Spares the skin in use and, while a new one is on trial, the one to fall back to: with B
    // pending over A, neither is deleted.
    if (!skin || skin == skin_.value() || (skinPending_ && skin == previousSkin_)) {
        return;
    }
    // The worker gets its own copy, as the caller's optional may be gone by the time it runs.
    scope_.launch(core::Dispatchers::io(),
        [storage = storage_, copy = *skin, running = std::make_shared<Running>(running_)] { storage->discard(copy); });
}

} // namespace osu::preview
