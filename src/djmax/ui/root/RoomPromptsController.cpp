#include "djmax/ui/root/RoomPromptsController.h"

#include "djmax/ui/root/DjmaxRoomTexts.h"

#include "ui/platform/LinkOpener.h"
#include "ui/platform/ReleaseHistoryItems.h"

#include <utility>

namespace djmax::ui {

RoomPromptsController::RoomPromptsController(Options options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
{
    // Release notes belong to the host's room only.
    if (!options_.persistent) {
        options_.notes.reset();
    }
    if (options_.links != nullptr) {
        opener_ = new ::ui::LinkOpener(*options_.links, this);
    }
    apply(false);
}

void RoomPromptsController::follow(const PromptInputs& room)
{
    room_ = room;
    apply(false);
}

void RoomPromptsController::setUpdateNotify(bool notify)
{
    if (host_.updateNotify != notify) {
        host_.updateNotify = notify;
        apply(true);
    }
}

void RoomPromptsController::setNoticesPresent(bool present)
{
    if (host_.notices != present) {
        host_.notices = present;
        apply(true);
    }
}

void RoomPromptsController::setNoticesReady(bool ready)
{
    if (host_.noticesReady != ready) {
        host_.noticesReady = ready;
        apply(true);
    }
}

void RoomPromptsController::setNoticeActive(bool active)
{
    if (host_.noticeActive != active) {
        host_.noticeActive = active;
        apply(true);
    }
}

void RoomPromptsController::apply(bool inputChanged)
{
    PromptInputs in = room_;
    in.notices = host_.notices;
    in.noticesReady = host_.noticesReady;
    in.noticeActive = host_.noticeActive;
    in.updateNotify = host_.updateNotify;
    in.persistent = options_.persistent;
    in.notesVersion = options_.notes ? std::optional<std::string>(options_.notes->version) : std::nullopt;
    in.passPrompt = !options_.passPromptPage.empty();
    const PromptGates gates = promptGates(in);
    // Whether the update prompt could show as soon as the checker asks.
    in.updateNotify = true;
    const bool updateAllowed = promptGates(in).update;
    const bool moved = !(gates == gates_) || updateAllowed != updateAllowed_;
    gates_ = gates;
    updateAllowed_ = updateAllowed;
    if (moved || inputChanged) {
        Q_EMIT changed();
    }
}

QString RoomPromptsController::releaseNotesTitle() const
{
    if (!options_.notes) {
        return {};
    }
    return DjmaxRoomTexts::releaseNotesTitle(::ui::releaseTitle(options_.notes->version));
}

QStringList RoomPromptsController::releaseNotesLines() const
{
    return options_.notes ? ::ui::releaseLines(*options_.notes) : QStringList();
}

QString RoomPromptsController::feedbackLink() const
{
    return opener_ != nullptr ? QString::fromStdString(options_.feedbackLink) : QString();
}

void RoomPromptsController::dismissReleaseNotes()
{
    if (!options_.notes || !gates_.releaseNotes) {
        return;
    }
    // The room remembers the dismissal at once, so the dialog closes even when the write fails.
    if (options_.dismissed) {
        options_.dismissed(options_.notes->version);
    }
}

} // namespace djmax::ui
