/*
 * Points the preview at a new target and keeps as much of the held set as it can. The running
 * download is cancelled and the target stored first, so the next "loaded" is checked against it. A
 * listed difficulty is then selected, the same set without it is restarted, and any other set is
 * dropped with a prompt to download.
 */
#include "osu/preview/PreviewState.h"

#include "osu/preview/PreviewTexts.h"

#include <algorithm>

namespace osu::preview {

void PreviewState::aimAt(const PreviewTarget& target, std::string input)
{
    cancel();
    beatmapId_.set(target.beatmapId);
    targetSetId_ = target.setId;
    targetLabel_.set(target.label);
    input_.set(std::move(input));

    const std::vector<PreviewDifficulty> list = difficulties_.value();
    const auto held = std::find_if(list.begin(), list.end(), [&target](const PreviewDifficulty& difficulty) {
        // Without the has_value() test, a target with no beatmap id would equal a difficulty that
        // has none.
        return target.beatmapId.has_value() && difficulty.beatmapId == target.beatmapId;
    });
    if (document_.value() && held != list.end()) {
        if (held->index != selected_.value()) {
            if (loaded_.value()) {
                choose(held->index);
            } else {
                // A page still loading is restarted with the new selection.
                selected_.set(held->index);
                time_.set(0.0F);
                nextScene();
                reloadCount_.set(reloadCount_.value() + 1);
            }
        }
        message_.set(std::string(texts::kTargetChosen));
        return;
    }
    if (document_.value() && target.setId.has_value() && setId_ == target.setId) {
        // The set is on the stage but has not listed that difficulty yet: the page, started
        // afresh, looks for the target itself.
        selected_.set(0);
        time_.set(0.0F);
        nextScene();
        reloadCount_.set(reloadCount_.value() + 1);
        message_.set(std::string(texts::kTargetChosen));
        return;
    }
    send("stop");
    document_.set(std::nullopt);
    setId_.reset();
    difficulties_.set({});
    selected_.set(0);
    nextScene();
    time_.set(0.0F);
    reloadCount_.set(reloadCount_.value() + 1);
    message_.set(std::string(texts::kDownloadToPreview));
}

} // namespace osu::preview
