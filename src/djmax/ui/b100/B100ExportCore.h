#pragma once

#include "core/async/FairMutex.h"
#include "djmax/ui/b100/B100Art.h"
#include "djmax/ui/b100/B100Export.h"
#include "ui/export/B100Platform.h"

#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace djmax::ui {

/// The part of a B100 export that its running work uses. Runs hold it, so it outlives the export
/// until they have unwound.
struct B100ExportCore {
    B100Export::Environment environment;
    B100Export::Operations operations;
    std::shared_ptr<::ui::B100Platform> platform;
    /// Serialises generation runs: a new run waits until the cancelled one has let go.
    core::FairMutex exportMutex;
    /// The art of the last run, under the export mutex.
    std::shared_ptr<const B100Art> art;
    std::pair<std::int32_t, std::string> artKey;

    /// The art of the input's key mode and class, decoded once for a run of equal ones.
    [[nodiscard]] std::shared_ptr<const B100Art> artFor(const B100Input& input);
};

/// What one generation run works on, fixed when it starts.
struct B100RunRequest {
    B100Input input;
    bool compact = false;
    bool dark = false;
    B100Quality quality = B100Quality::Standard;
    B100AvatarLoader avatar;
    /// Posts a progress text to the session, when the run is still its newest.
    std::function<void(std::string status)> status;
};

/// One run's work under the export mutex, on the calling worker: the width under the memory budget,
/// the jackets and the avatar, then the document. The caller owns the file from then on.
[[nodiscard]] B100Document generateB100Document(B100ExportCore& core, const B100RunRequest& request);

} // namespace djmax::ui
