#include "account/events/EventsPanel.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/events/EventForms.h"
#include "account/events/EventJson.h"
#include "account/events/EventRequest.h"
#include "account/upload/EventPhotoFiles.h"
#include "account/upload/EventPhotoPicker.h"
#include "account/upload/EventPhotoUpload.h"
#include "account/upload/PhotoDraftValues.h"
#include "account/upload/PhotoRefused.h"
#include "account/upload/SubmissionWithdrawal.h"
#include "account/upload/UploadTexts.h"

#include "core/Failure.h"
#include "core/PathSegment.h"
#include "core/SecureRandom.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "core/text/Whitespace.h"

#include <algorithm>

namespace account::events {

using core::json::Value;

namespace {

std::string numberKey(const std::optional<double>& value)
{
    return value ? decimalText(*value) : std::string("-");
}

std::string joinLines(const std::vector<std::string>& paths)
{
    std::string joined;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        joined += index == 0 ? "" : "\n";
        joined += paths[index];
    }
    return joined;
}

/// The upload's request function: the screen's own request as the panel's user.
upload::UploadRequest uploadRequestOf(AccountService* service, const std::optional<AccountUser>& user, bool can)
{
    return [service, user, can](const std::string& path, const std::string& method, const std::optional<Value>& body) {
        return eventRequest(*service, user, can, path, method, body);
    };
}

} // namespace

EventsPanel::EventsPanel(Collaborators collaborators, EventsPanelParams params)
    : collaborators_(std::move(collaborators))
    , params_(std::move(params))
    , scope_(collaborators_.parent.child())
    , drafts_(std::make_shared<EventDrafts>())
{
    const std::int64_t now = collaborators_.clock.monotonicMillis();
    state_.serverNowAt = now;
    state_.clockNow = now;
    if (params_.user) {
        // Old groups go at each opening, so the file stays far below its cap.
        auto drafts = drafts_;
        // Picked photos that no draft names any more and that a week did not bring back go too.
        scope_.launch(core::Dispatchers::io(), [drafts, user = params_.user->id, clock = &collaborators_.clock] {
            try {
                (void)drafts->prune(user);
                if (upload::isFolderId(user)) {
                    (void)upload::sweepPickedPhotos(user, drafts->draftedPhotos(user), clock->wallMillis());
                }
            } catch (const core::Failure&) {
                // Drafts that cannot be read name no photo for sure, so none is swept; the forms
                // say so when they read them.
            }
        });
    }
    tick();
    notify();
}

EventsPanel::~EventsPanel()
{
    *life_ = false;
    ++loadToken_;
    tick_.cancel();
    restart(points_);
    restart(reference_);
    restart(goalRead_);
    restart(goalWrite_);
    restart(photoRead_);
    restart(photoWrite_);
    restart(uploadClock_);
    picker_.reset();
    scope_.cancel();
    if (params_.onRefreshing) {
        params_.onRefreshing(false);
    }
}

std::string EventsPanel::userId() const
{
    return params_.user ? params_.user->id : std::string();
}

void EventsPanel::notify()
{
    if (notifying_) {
        again_ = true;
        return;
    }
    notifying_ = true;
    do {
        again_ = false;
        reconcile();
    } while (again_);
    notifying_ = false;
    if (changed_) {
        changed_();
    }
}

void EventsPanel::restart(Effect& effect)
{
    if (effect.alive) {
        *effect.alive = false;
    }
    effect.alive = std::make_shared<bool>(true);
    effect.timer.cancel();
}

void EventsPanel::launch(
    const std::shared_ptr<bool>& alive, std::function<Value()> work, std::function<void(Value)> then, Done failed)
{
    std::weak_ptr<bool> life = life_;
    core::MainDispatcher& main = collaborators_.main;
    scope_.launch(core::Dispatchers::io(),
        [life, alive, &main, work = std::move(work), then = std::move(then), failed = std::move(failed)]() mutable {
            std::exception_ptr error;
            Value result;
            try {
                result = work();
            } catch (const core::Cancelled&) {
                return;
            } catch (...) {
                error = std::current_exception();
            }
            main.post([life, alive, error, result = std::move(result), then = std::move(then),
                          failed = std::move(failed)]() mutable {
                if (life.expired() || !*alive) {
                    return;
                }
                if (error) {
                    failed(error);
                    return;
                }
                try {
                    then(std::move(result));
                } catch (const core::Cancelled&) {
                } catch (...) {
                    failed(std::current_exception());
                }
            });
        });
}

std::string EventsPanel::failureText(std::exception_ptr failure, const std::string& fallback) const
{
    try {
        std::rethrow_exception(failure);
    } catch (const AccountError& error) {
        return error.message().empty() ? fallback : error.message();
    } catch (const upload::PhotoRefused& refused) {
        return refused.message();
    } catch (...) {
        // Nothing the events screen words: its general text, and the app hears of it.
        if (collaborators_.report) {
            collaborators_.report(failure);
        }
        return fallback;
    }
}

EventsPanel::Done EventsPanel::triedAgainLater() const
{
    return [this](std::exception_ptr failure) { (void)failureText(std::move(failure), {}); };
}

void EventsPanel::reconcile()
{
    const std::string user = userId();
    const LoadKey load { user, state_.selected, state_.refreshCount, state_.historyPage, state_.period,
        state_.activityPage };
    if (loadKey_ != load) {
        loadKey_ = load;
        runLoadCycle();
    }

    const Value* participant = state_.participant();
    std::optional<std::string> points;
    if (params_.user && participant != nullptr && !core::text::isBlank(state_.selected)) {
        points = user + "|" + state_.selected + "|" + std::to_string(state_.refreshCount) + "|"
            + std::to_string(state_.pointPage) + "|" + participant->toText();
    }
    if (pointsKey_ != points) {
        pointsKey_ = points;
        restart(points_);
        if (points) {
            runPoints(points_.alive, 0);
        }
    }

    const std::optional<EventReference> chosen = [&]() -> std::optional<EventReference> {
        const std::optional<double> button = jsonNumber(participant, "button");
        if (!button) {
            return std::nullopt;
        }
        const auto found = params_.references.find(saturatedInt(*button));
        if (found == params_.references.end() || found->second.demo) {
            return std::nullopt;
        }
        return found->second;
    }();
    const std::string reference = user + "|" + state_.selected + "|" + numberKey(jsonNumber(participant, "button"))
        + "|" + (chosen ? std::to_string(chosen->queriedAt) : std::string("-")) + "|"
        + (params_.canParticipate ? "1" : "0") + "|" + (state_.closed() ? "1" : "0");
    if (referenceKey_ != reference) {
        referenceKey_ = reference;
        restart(reference_);
        runReference();
    }

    std::optional<std::string> goal;
    if (params_.user && participant != nullptr && state_.currentRound() == nullptr
        && state_.submissionOpen(params_.canParticipate) && state_.canSelect() && !state_.offeredTracks().empty()) {
        goal = user + "|" + state_.selected + "|"
            + std::to_string(objectsIn(state_.detail ? &*state_.detail : nullptr, "rounds").size()) + "|"
            + numberKey(jsonNumber(state_.tracksObject(), "version"));
    }
    if (goalKey_ != goal) {
        goalKey_ = goal;
        restart(goalRead_);
        restart(goalWrite_);
        state_.goalReady = false;
        state_.confirmOpen = false;
        if (goal) {
            readGoalDrafts();
        }
    }

    const Value* round = state_.currentRound();
    std::optional<std::string> photos;
    if (params_.user && round != nullptr && state_.submissionOpen(params_.canParticipate)) {
        photos = user + "|" + state_.selected + "|" + jsonText(round, "id");
    }
    if (photoKey_ != photos) {
        photoKey_ = photos;
        restart(photoRead_);
        restart(photoWrite_);
        picker_.reset();
        state_.photoReady = false;
        state_.photoNote.clear();
        state_.photoChart.clear();
        state_.photoUris.clear();
        state_.uploadId.clear();
        state_.uploadPrepared = false;
        state_.uploadProgress.reset();
        state_.uploadError.reset();
        if (photos) {
            readPhotoDrafts();
        }
    }
    resetSubmittedPhotoForm();

    std::optional<std::string> clock;
    if (state_.busy && state_.uploadProgress && state_.uploadProgress->stage.starts_with("正在上传")) {
        clock = state_.uploadProgress->stage;
    }
    if (clockKey_ != clock) {
        clockKey_ = clock;
        restart(uploadClock_);
        if (clock) {
            tickUploadClock();
        }
    }
}

void EventsPanel::runLoadCycle()
{
    if (loadAlive_) {
        *loadAlive_ = false;
    }
    auto alive = std::make_shared<bool>(true);
    loadAlive_ = alive;
    const std::int32_t token = ++loadToken_;
    const std::int32_t target = state_.refreshCount;
    state_.loading = true;
    if (params_.onRefreshing) {
        params_.onRefreshing(target != loadedRefresh_);
    }
    load(alive, [this, token, target](std::exception_ptr failure) {
        if (failure) {
            state_.errorText = failureText(failure, GENERAL_FAILURE);
            state_.loaded = true;
        } else {
            state_.errorText.reset();
        }
        loadedRefresh_ = target;
        if (loadToken_ == token) {
            state_.loading = false;
            if (params_.onRefreshing) {
                params_.onRefreshing(false);
            }
        }
        notify();
    });
}

void EventsPanel::load(std::shared_ptr<bool> alive, Done done)
{
    AccountService* service = &collaborators_.service;
    const std::optional<AccountUser> user = params_.user;
    const bool can = params_.canParticipate;
    const std::string page = std::to_string(state_.activityPage);
    const std::string period = state_.period;
    const AccountHttp guest = collaborators_.guestHttp;
    launch(
        alive,
        [service, user, can, page, period, guest] {
            const std::string tail = core::pathSegment(period) + "/page/" + page;
            if (user) {
                return requireObject(eventRequest(*service, user, can, "/v1/me/events/catalog/" + tail, "GET", {}));
            }
            return requireObject(guest.request("/v1/events/catalog/" + tail, "GET", std::nullopt, std::nullopt));
        },
        [this, alive, done, period](Value answer) {
            const Value* pages = answer.find("pages");
            state_.pages = pages == nullptr ? 1 : saturatedInt(jsonNumber(&answer, "pages").value_or(0));
            state_.serverNowAtLoad = saturatedLong(jsonNumber(&answer, "server_now").value_or(0));
            state_.serverNowAt = collaborators_.clock.monotonicMillis();
            const std::set<std::string>& removed = removed_[period];
            state_.catalogItems.clear();
            for (const Value* item : objectsIn(&answer, "items")) {
                if (!removed.contains(jsonText(item, "id"))) {
                    state_.catalogItems.push_back(*item);
                }
            }
            if (core::text::isBlank(state_.selected) || state_.selectedItem() == nullptr) {
                const std::string first
                    = state_.catalogItems.empty() ? std::string() : jsonText(state_.catalogItems.front(), "id");
                if (first != state_.selected) {
                    chooseSelected(first);
                }
            }
            notify();
            if (*alive) {
                loadDetail(alive, done);
            }
        },
        done);
}

void EventsPanel::loadDetail(std::shared_ptr<bool> alive, Done done)
{
    const Value* current = state_.selectedItem();
    const std::string phase = jsonText(current, "phase");
    if (!params_.user || core::text::isBlank(state_.selected)
        || ((phase == "ended" || phase == "withdrawn") && !jsonTrue(current, "participated"))) {
        state_.detail.reset();
        state_.history.reset();
        state_.loaded = true;
        done(nullptr);
        return;
    }
    AccountService* service = &collaborators_.service;
    const std::optional<AccountUser> user = params_.user;
    const bool can = params_.canParticipate;
    const std::string selected = state_.selected;
    const std::int32_t history = state_.historyPage;
    const std::string path = "/v1/me/events/" + core::pathSegment(selected);
    // A history page holds older rounds only: the participant, the current round and its
    // submissions always come from the event's own document, asked for on every page.
    launch(
        alive, [service, user, can, path] { return requireObject(eventRequest(*service, user, can, path, "GET", {})); },
        [this, alive, done, service, user, can, path, history](Value answer) {
            state_.detail = std::move(answer);
            if (history == 0) {
                state_.history.reset();
                state_.loaded = true;
                done(nullptr);
                return;
            }
            launch(
                alive,
                [service, user, can, path, history] {
                    return requireObject(
                        eventRequest(*service, user, can, path + "/history/" + std::to_string(history), "GET", {}));
                },
                [this, done](Value page) {
                    state_.history = std::move(page);
                    state_.loaded = true;
                    done(nullptr);
                },
                done);
        },
        [this, done, selected](std::exception_ptr failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const AccountError& error) {
                if (error.status() != 404) {
                    done(failure);
                    return;
                }
            } catch (...) {
                done(failure);
                return;
            }
            // Asked again it would answer 404 again: the panel forgets the event for good.
            removed_[state_.period].insert(selected);
            std::erase_if(state_.catalogItems, [&](const Value& item) { return jsonText(item, "id") == selected; });
            chooseSelected({});
            state_.noticeText = REMOVED_NOTICE;
            state_.detail.reset();
            state_.loaded = true;
            done(nullptr);
        });
}

void EventsPanel::chooseSelected(const std::string& id)
{
    state_.selected = id;
    state_.detail.reset();
    state_.history.reset();
    state_.pointPage = 0;
    state_.historyPage = 0;
    state_.points.reset();
    state_.pointsError.reset();
    state_.rulesOpen = false;
    state_.verifyQq.clear();
    state_.verifyCode.clear();
}

void EventsPanel::runPoints(std::shared_ptr<bool> alive, std::int32_t attempt)
{
    AccountService* service = &collaborators_.service;
    const std::optional<AccountUser> user = params_.user;
    const bool can = params_.canParticipate;
    const std::string path
        = "/v1/me/events/" + core::pathSegment(state_.selected) + "/points/" + std::to_string(state_.pointPage);
    launch(
        alive, [service, user, can, path] { return requireObject(eventRequest(*service, user, can, path, "GET", {})); },
        [this, alive, attempt](Value answer) {
            const bool syncing = jsonTrue(&answer, "syncing");
            state_.points = std::move(answer);
            state_.pointsError.reset();
            notify();
            if (syncing && attempt + 1 < POINTS_REQUESTS && *alive) {
                std::weak_ptr<bool> life = life_;
                points_.timer = collaborators_.main.postDelayed(POINTS_RETRY_MILLIS, [this, life, alive, attempt] {
                    if (!life.expired() && *alive) {
                        runPoints(alive, attempt + 1);
                    }
                });
            }
        },
        [this](std::exception_ptr failure) {
            state_.pointsError = failureText(failure, "积分历史暂不可用");
            notify();
        });
}

void EventsPanel::runReference()
{
    const Value* participant = state_.participant();
    if (!params_.user || !params_.canParticipate || state_.closed() || participant == nullptr) {
        return;
    }
    const std::optional<double> button = jsonNumber(participant, "button");
    if (!button || jsonText(participant, "status") == "cancelled" || core::text::isBlank(state_.selected)) {
        return;
    }
    const auto found = params_.references.find(saturatedInt(*button));
    if (found == params_.references.end() || found->second.demo) {
        return;
    }
    const EventReference& reference = found->second;
    const std::string player = jsonText(participant, "player");
    if (!core::text::isBlank(player) && player != reference.player) {
        return;
    }
    Value body = Value::object();
    body.set("button", Value::number(reference.button));
    body.set("payload", referencePayload(reference));
    AccountService* service = &collaborators_.service;
    const std::optional<AccountUser> user = params_.user;
    const std::string selected = state_.selected;
    launch(
        reference_.alive,
        [service, user, selected, body = std::move(body)] {
            return requireObject(eventRequest(
                *service, user, true, "/v1/me/events/" + core::pathSegment(selected) + "/reference", "PUT", body));
        },
        [](Value) {},
        // A refused upload says nothing: the next change of its keys tries again.
        triedAgainLater());
}

void EventsPanel::tick()
{
    std::weak_ptr<bool> life = life_;
    tick_ = collaborators_.main.postDelayed(TICK_MILLIS, [this, life] {
        if (life.expired()) {
            return;
        }
        state_.clockNow = collaborators_.clock.monotonicMillis();
        tick();
        notify();
    });
}

void EventsPanel::act(
    std::function<Value()> work, std::function<void()> succeeded, std::function<void(std::exception_ptr)> failedFirst)
{
    if (state_.busy) {
        return;
    }
    state_.busy = true;
    state_.errorText.reset();
    state_.noticeText.reset();
    notify();
    auto alive = std::make_shared<bool>(true);
    const auto finish = [this](std::exception_ptr) {
        state_.busy = false;
        notify();
    };
    launch(
        alive, std::move(work),
        [this, alive, succeeded = std::move(succeeded), finish](Value) {
            succeeded();
            notify();
            load(alive, [this, finish](std::exception_ptr failure) {
                if (failure) {
                    state_.errorText = failureText(failure, GENERAL_FAILURE);
                }
                finish(nullptr);
            });
        },
        [this, alive, finish, failedFirst = std::move(failedFirst)](std::exception_ptr failure) {
            if (failedFirst) {
                failedFirst(failure);
            }
            state_.errorText = failureText(failure, GENERAL_FAILURE);
            notify();
            // The screen shows the service's state again; a failing reload keeps the action's text.
            load(alive, finish);
        });
}

void EventsPanel::setReferences(std::map<std::int32_t, EventReference> references)
{
    params_.references = std::move(references);
    notify();
}

void EventsPanel::setCanParticipate(bool canParticipate)
{
    if (canParticipate != params_.canParticipate) {
        params_.canParticipate = canParticipate;
        notify();
    }
}

void EventsPanel::choosePeriod(const std::string& period)
{
    if (state_.busy || period == state_.period) {
        return;
    }
    state_.period = period;
    state_.activityPage = 0;
    chooseSelected({});
    notify();
}

void EventsPanel::chooseEvent(const std::string& id)
{
    if (state_.busy || id == state_.selected) {
        return;
    }
    chooseSelected(id);
    notify();
}

void EventsPanel::requestRefresh()
{
    ++state_.refreshCount;
    notify();
}

void EventsPanel::previousCatalogPage()
{
    if (state_.activityPage >= 1 && !state_.busy && !state_.loading) {
        --state_.activityPage;
        notify();
    }
}

void EventsPanel::nextCatalogPage()
{
    if (state_.activityPage + 1 < state_.pages && !state_.busy && !state_.loading) {
        ++state_.activityPage;
        notify();
    }
}

void EventsPanel::newerHistory()
{
    if (state_.historyPage >= 1 && !state_.busy && !state_.loading) {
        --state_.historyPage;
        notify();
    }
}

void EventsPanel::olderHistory()
{
    const bool more = jsonTrue(state_.historyDocument(), "has_more");
    if (more && !state_.busy && !state_.loading) {
        ++state_.historyPage;
        notify();
    }
}

void EventsPanel::previousPoints()
{
    if (state_.pointPage > 0 && !state_.busy) {
        --state_.pointPage;
        notify();
    }
}

void EventsPanel::nextPoints()
{
    const std::optional<double> pages = jsonNumber(state_.points ? &*state_.points : nullptr, "pages");
    if (pages && state_.pointPage + 1 < saturatedInt(*pages) && !state_.busy) {
        ++state_.pointPage;
        notify();
    }
}

void EventsPanel::toggleRules()
{
    state_.rulesOpen = !state_.rulesOpen;
    notify();
}

void EventsPanel::setVerifyQq(const std::string& text)
{
    state_.verifyQq = qqInput(text);
    notify();
}

void EventsPanel::setVerifyCode(const std::string& text)
{
    state_.verifyCode = codeInput(text);
    notify();
}

void EventsPanel::copyVerifyCommand()
{
    if (collaborators_.copy) {
        collaborators_.copy(verifyCommand(state_.selected));
    }
    state_.noticeText = "指令已复制，请到指定群发送";
    notify();
}

void EventsPanel::submitVerification()
{
    AccountService* service = &collaborators_.service;
    const std::optional<AccountUser> user = params_.user;
    const bool can = params_.canParticipate;
    const std::string selected = state_.selected;
    Value body = Value::object();
    body.set("qq", Value::string(qqToSend(state_.verifyQq)));
    body.set("code", Value::string(state_.verifyCode));
    act(
        [service, user, can, selected, body = std::move(body)] {
            return requireObject(eventRequest(
                *service, user, can, "/v1/me/events/" + core::pathSegment(selected) + "/verify", "POST", body));
        },
        [this] { state_.verifyCode.clear(); });
}

void EventsPanel::readGoalDrafts()
{
    const std::string prefix = EventDrafts::goalPrefix(userId(), state_.selected, state_.tracksObject());
    goalPrefix_ = prefix;
    auto drafts = drafts_;
    launch(
        goalRead_.alive,
        [drafts, prefix] {
            const GoalDraft draft = drafts->readGoal(prefix);
            Value read = Value::object();
            if (draft.button) {
                read.set("button", Value::number(*draft.button));
            }
            if (draft.route) {
                read.set("route", Value::string(*draft.route));
            }
            read.set("target", Value::string(draft.target));
            read.set("accuracy", Value::string(draft.accuracy));
            read.set("notes", Value::string(draft.notes));
            if (draft.requestId) {
                read.set("id", Value::string(*draft.requestId));
            }
            return read;
        },
        [this](Value read) {
            const std::vector<EventTrack> offered = state_.offeredTracks();
            if (const std::optional<std::int32_t> locked = state_.lockedButton()) {
                state_.goalButton = *locked;
            } else if (const std::optional<double> button = jsonNumber(&read, "button")) {
                state_.goalButton = static_cast<std::int32_t>(saturatedLong(*button));
            } else {
                const auto own = playerReferences(params_.references);
                state_.goalButton = own.empty() ? 4 : own.begin()->first;
            }
            const std::string route = jsonText(read, "route");
            const bool offeredRoute = std::any_of(
                offered.begin(), offered.end(), [&](const EventTrack& track) { return track.id == route; });
            state_.goalRoute = offeredRoute || offered.empty() ? route : offered.front().id;
            state_.goalTarget = jsonText(read, "target");
            state_.goalAccuracy = jsonText(read, "accuracy");
            state_.goalNotes = jsonText(read, "notes");
            const std::string id = jsonText(read, "id");
            state_.goalRequestId = core::text::isBlank(id) ? core::randomUuid() : id;
            state_.goalReady = true;
            scheduleGoalDraft();
            notify();
        },
        [this](std::exception_ptr failure) {
            // An unreadable drafts file starts the form from its defaults.
            (void)failureText(failure, GENERAL_FAILURE);
            state_.goalRoute = state_.offeredTracks().empty() ? std::string() : state_.offeredTracks().front().id;
            state_.goalButton = state_.lockedButton().value_or(4);
            state_.goalRequestId = core::randomUuid();
            state_.goalReady = true;
            notify();
        });
}

void EventsPanel::scheduleGoalDraft()
{
    if (!state_.goalReady) {
        return;
    }
    restart(goalWrite_);
    GoalDraft draft { state_.goalButton, state_.goalRoute, state_.goalTarget, state_.goalAccuracy, state_.goalNotes,
        state_.goalRequestId };
    std::weak_ptr<bool> life = life_;
    auto alive = goalWrite_.alive;
    goalWrite_.timer = collaborators_.main.postDelayed(DRAFT_DELAY_MILLIS, [this, life, alive, draft] {
        if (life.expired() || !*alive) {
            return;
        }
        auto drafts = drafts_;
        core::Clock* clock = &collaborators_.clock;
        const std::string prefix = goalPrefix_;
        launch(
            alive,
            [drafts, prefix, draft, clock] {
                // A failed commit is tried again at the next change.
                (void)drafts->writeGoal(prefix, draft, clock->wallMillis());
                return Value::object();
            },
            [](Value) {}, triedAgainLater());
    });
}

void EventsPanel::chooseTrack(const std::string& id)
{
    if (state_.busy) {
        return;
    }
    state_.goalRoute = id;
    state_.goalTarget.clear();
    state_.goalAccuracy.clear();
    scheduleGoalDraft();
    notify();
}

void EventsPanel::chooseButton(std::int32_t button)
{
    const std::optional<std::int32_t> locked = state_.lockedButton();
    if (state_.busy || (locked && *locked != button)) {
        return;
    }
    state_.goalButton = button;
    scheduleGoalDraft();
    notify();
}

void EventsPanel::setGoalTarget(const std::string& text)
{
    const std::optional<EventTrack> track = state_.chosenTrack();
    state_.goalTarget = cutInput(text, targetLimit(track ? track->form : std::string()));
    scheduleGoalDraft();
    notify();
}

void EventsPanel::setGoalAccuracy(const std::string& text)
{
    state_.goalAccuracy = cutInput(text, 8);
    scheduleGoalDraft();
    notify();
}

void EventsPanel::setGoalNotes(const std::string& text)
{
    state_.goalNotes = cutInput(text, 1000);
    scheduleGoalDraft();
    notify();
}

void EventsPanel::openConfirm()
{
    if (!state_.busy && state_.goalReady && !core::text::isBlank(state_.goalTarget)) {
        state_.confirmOpen = true;
        notify();
    }
}

void EventsPanel::dismissConfirm()
{
    state_.confirmOpen = false;
    notify();
}

void EventsPanel::confirmLock()
{
    const std::optional<EventTrack> track = state_.chosenTrack();
    if (!state_.confirmOpen || !track) {
        return;
    }
    state_.confirmOpen = false;
    GoalInput input { state_.goalRequestId, state_.goalButton, *track, state_.goalTarget, state_.goalAccuracy,
        state_.goalNotes };
    std::optional<Value> tracks;
    if (const Value* object = state_.tracksObject()) {
        tracks = *object;
    }
    AccountService* service = &collaborators_.service;
    const std::optional<AccountUser> user = params_.user;
    const bool can = params_.canParticipate;
    const std::string selected = state_.selected;
    auto references = playerReferences(params_.references);
    auto drafts = drafts_;
    act(
        [service, user, can, selected, input, tracks, references, drafts] {
            const Value body = roundBody(input, tracks ? &*tracks : nullptr, references);
            Value answer = requireObject(eventRequest(
                *service, user, can, "/v1/me/events/" + core::pathSegment(selected) + "/rounds", "POST", body));
            // The round is the service's now: this event's drafts of the user go, older ones too.
            (void)drafts->clearEvent(user ? user->id : std::string(), selected);
            return answer;
        },
        [this] {
            state_.goalRequestId = core::randomUuid();
            scheduleGoalDraft();
        });
}

void EventsPanel::readPhotoDrafts()
{
    const std::string user = userId();
    const std::string prefix = EventDrafts::photoPrefix(user, state_.selected, jsonText(state_.currentRound(), "id"));
    photoPrefix_ = prefix;
    auto drafts = drafts_;
    launch(
        photoRead_.alive,
        [drafts, prefix, user] {
            const PhotoDraft draft = drafts->readPhotos(prefix);
            Value read = Value::object();
            read.set("note", Value::string(draft.note));
            read.set("chart", Value::string(draft.chart));
            std::vector<Value> paths;
            // Only the user's own picked photos come back, and only an id that may name a folder.
            for (std::string& path : upload::restorePhotoPaths(user, draft.uris)) {
                paths.push_back(Value::string(std::move(path)));
            }
            read.set("uris", Value::array(std::move(paths)));
            const std::string id = upload::restoreUploadId(draft.uploadId);
            read.set("id", Value::string(id));
            read.set("prepared", Value::boolean(upload::EventPhotoUpload(user, id).isPrepared()));
            return read;
        },
        [this](Value read) {
            state_.photoNote = jsonText(read, "note");
            state_.photoChart = jsonText(read, "chart");
            state_.photoUris.clear();
            if (const Value* paths = read.find("uris")) {
                for (const Value& path : paths->elements()) {
                    state_.photoUris.emplace_back(path.asString());
                }
            }
            state_.uploadId = jsonText(read, "id");
            state_.uploadPrepared = jsonTrue(&read, "prepared");
            startPhotoForm();
        },
        [this](std::exception_ptr failure) {
            // Unreadable drafts start an empty form under a new id, which picks photos all the same.
            (void)failureText(failure, GENERAL_FAILURE);
            state_.uploadId = core::randomUuid();
            state_.uploadPrepared = false;
            startPhotoForm();
        });
}

void EventsPanel::startPhotoForm()
{
    state_.uploadProgress.reset();
    state_.uploadError.reset();
    state_.uploadClock = collaborators_.clock.monotonicMillis();
    state_.photoReady = true;
    if (collaborators_.photos != nullptr) {
        picker_ = std::make_unique<upload::EventPhotoPicker>(
            *collaborators_.photos, scope_, userId(), [this] { return canPickPhotos(); },
            [this](std::optional<std::vector<std::string>> paths, std::optional<std::string> error) {
                acceptPickedPhotos(std::move(paths), std::move(error));
            });
    }
    schedulePhotoDraft();
    notify();
}

void EventsPanel::schedulePhotoDraft()
{
    if (!state_.photoReady) {
        return;
    }
    restart(photoWrite_);
    PhotoDraft draft { state_.photoNote, state_.photoChart, joinLines(state_.photoUris), state_.uploadId };
    std::weak_ptr<bool> life = life_;
    auto alive = photoWrite_.alive;
    photoWrite_.timer = collaborators_.main.postDelayed(DRAFT_DELAY_MILLIS, [this, life, alive, draft] {
        if (life.expired() || !*alive) {
            return;
        }
        auto drafts = drafts_;
        core::Clock* clock = &collaborators_.clock;
        const std::string prefix = photoPrefix_;
        launch(
            alive,
            [drafts, prefix, draft, clock] {
                // A failed commit shows nothing; the next change writes again.
                (void)drafts->writePhotos(prefix, draft, clock->wallMillis());
                return Value::object();
            },
            [](Value) {}, triedAgainLater());
    });
}

void EventsPanel::tickUploadClock()
{
    std::weak_ptr<bool> life = life_;
    auto alive = uploadClock_.alive;
    uploadClock_.timer = collaborators_.main.postDelayed(UPLOAD_CLOCK_MILLIS, [this, life, alive] {
        if (life.expired() || !*alive) {
            return;
        }
        state_.uploadClock = collaborators_.clock.monotonicMillis();
        tickUploadClock();
        notify();
    });
}

void EventsPanel::resetSubmittedPhotoForm()
{
    if (!state_.photoReady || state_.uploadId.empty() || !state_.detail) {
        return;
    }
    for (const Value* submission : objectsIn(&*state_.detail, "submissions")) {
        if (jsonText(submission, "id") != state_.uploadId) {
            continue;
        }
        if (jsonText(submission, "status") == "uploading") {
            return;
        }
        // The service holds this upload in review already: the form starts again.
        state_.photoNote.clear();
        state_.photoChart.clear();
        state_.photoUris.clear();
        state_.uploadId = core::randomUuid();
        state_.uploadPrepared = false;
        state_.uploadProgress.reset();
        state_.uploadError.reset();
        schedulePhotoDraft();
        return;
    }
}

bool EventsPanel::canPickPhotos() const
{
    if (state_.photoLocked() || !state_.photoReady || !params_.user) {
        return false;
    }
    const std::optional<AccountUser>& signedIn = collaborators_.service.state().value().user;
    return signedIn && signedIn->id == params_.user->id;
}

void EventsPanel::acceptPickedPhotos(std::optional<std::vector<std::string>> paths, std::optional<std::string> error)
{
    const std::string user = userId();
    if (state_.photoLocked() || !state_.photoReady) {
        // The files were written for this form; a locked one never takes them.
        if (paths) {
            scope_.launch(core::Dispatchers::io(),
                [user, picked = std::move(*paths)] { upload::deletePickedPhotos(user, picked); });
        }
        return;
    }
    if (paths) {
        std::vector<std::string> previous = std::move(state_.photoUris);
        state_.photoUris = std::move(*paths);
        auto drafts = drafts_;
        // What the new pick replaced goes, unless another round's draft still names it.
        scope_.launch(core::Dispatchers::io(),
            [drafts, user, prefix = photoPrefix_, previous = std::move(previous), current = state_.photoUris] {
                std::vector<std::string> kept = drafts->draftedPhotos(user, prefix);
                kept.insert(kept.end(), current.begin(), current.end());
                upload::deleteReplacedPhotos(user, previous, kept);
            });
        schedulePhotoDraft();
    }
    state_.uploadError = std::move(error);
    notify();
}

void EventsPanel::setPhotoChart(const std::string& text)
{
    if (state_.photoLocked() || !state_.photoReady) {
        return;
    }
    state_.photoChart = cutInput(text, 200);
    schedulePhotoDraft();
    notify();
}

void EventsPanel::setPhotoNote(const std::string& text)
{
    if (state_.photoLocked() || !state_.photoReady) {
        return;
    }
    state_.photoNote = cutInput(text, 2000);
    schedulePhotoDraft();
    notify();
}

void EventsPanel::pickPhotos()
{
    if (picker_ && canPickPhotos()) {
        picker_->open();
    }
}

void EventsPanel::submitPhotos()
{
    const Value* round = state_.currentRound();
    if (state_.busy || !state_.photoReady || state_.photoUris.empty() || round == nullptr) {
        return;
    }
    const std::string id = state_.uploadId;
    const std::string user = userId();
    state_.uploadError.reset();
    state_.uploadProgress = upload::EventUploadProgress { "检查本次上传内容", 0, 0, 0,
        collaborators_.clock.monotonicMillis(), upload::EventUploadStep::PREPARING, {} };
    const PhotoDraft draft { state_.photoNote, state_.photoChart, joinLines(state_.photoUris), id };
    const std::vector<std::string> photos = state_.photoUris;
    const std::string roundId = jsonText(round, "id");
    const upload::UploadRequest request
        = uploadRequestOf(&collaborators_.service, params_.user, params_.canParticipate);
    auto drafts = drafts_;
    const std::string prefix = photoPrefix_;
    core::Clock* clock = &collaborators_.clock;
    // The prepared flag as the disk tells it at the run's end, whichever way it ended.
    auto prepared = std::make_shared<bool>(false);
    std::weak_ptr<bool> life = life_;
    const auto ownForm = [this, id] { return state_.photoReady && state_.uploadId == id; };
    upload::EventPhotoUpload::OnProgress onProgress = [this, life, ownForm](const upload::EventUploadProgress& p) {
        if (!life.expired() && ownForm()) {
            state_.uploadProgress = p;
            notify();
        }
    };
    upload::EventPhotoUpload::OnRemoteStart onRemoteStart = [this, life, ownForm] {
        if (!life.expired() && ownForm()) {
            state_.uploadPrepared = true;
            notify();
        }
    };
    act(
        [=] {
            const upload::EventPhotoUpload run(user, id);
            try {
                if (!drafts->writePhotos(prefix, draft, clock->wallMillis())) {
                    throw AccountError("无法保存本次上传记录，请检查电脑磁盘空间", 0);
                }
                run.upload(roundId, photos, draft.note, draft.chart, request, onProgress, onRemoteStart);
            } catch (...) {
                *prepared = run.isPrepared();
                throw;
            }
            (void)drafts->clearPhotos(prefix);
            *prepared = run.isPrepared();
            return Value::object();
        },
        [this, ownForm] {
            if (ownForm()) {
                state_.photoNote.clear();
                state_.photoChart.clear();
                state_.photoUris.clear();
                state_.uploadProgress.reset();
                state_.uploadId = core::randomUuid();
                state_.uploadPrepared = false;
                schedulePhotoDraft();
            }
            state_.noticeText = SUBMITTED_NOTICE;
        },
        [this, ownForm, prepared](std::exception_ptr failure) {
            if (!ownForm()) {
                return;
            }
            state_.uploadError = upload::uploadFailureText(state_.uploadProgress, failure);
            // The failure text says where the run stopped; a stage like "正在上传第 1/1 张" would
            // read as if it still ran.
            state_.uploadProgress.reset();
            state_.uploadPrepared = *prepared;
        });
}

void EventsPanel::cancelUpload()
{
    if (state_.busy || !state_.photoReady || !state_.uploadPrepared) {
        return;
    }
    const std::string id = state_.uploadId;
    const std::string user = userId();
    const upload::UploadRequest request
        = uploadRequestOf(&collaborators_.service, params_.user, params_.canParticipate);
    act(
        [request, user, id] {
            upload::cancelUnfinishedUpload(request, upload::EventPhotoUpload(user, id));
            return Value::object();
        },
        [this, id] {
            if (state_.photoReady && state_.uploadId == id) {
                state_.uploadPrepared = false;
                state_.uploadProgress.reset();
                state_.uploadError.reset();
                state_.uploadId = core::randomUuid();
                schedulePhotoDraft();
            }
        });
}

void EventsPanel::withdrawSubmission(const std::string& submissionId)
{
    if (state_.busy || state_.closed()) {
        return;
    }
    const std::string user = userId();
    const upload::UploadRequest request
        = uploadRequestOf(&collaborators_.service, params_.user, params_.canParticipate);
    act(
        [request, user, submissionId] {
            upload::withdrawSubmission(request, user, submissionId);
            return Value::object();
        },
        [this, submissionId] {
            // The form's own record withdrawn from its card: its content is no longer fixed, and
            // the last run's progress and failure speak of a record that is gone.
            if (state_.photoReady && state_.uploadId == submissionId) {
                state_.uploadPrepared = false;
                state_.uploadProgress.reset();
                state_.uploadError.reset();
            }
        });
}

} // namespace account::events
