#pragma once

#include <functional>
#include <string>
#include <vector>

namespace account::upload {

/// Where picked event photos come from: the desktop's file chooser for several images. Main
/// thread.
class EventPhotoSource {
public:
    /// How one choice ended.
    enum class Outcome {
        Chosen, ///< local files were picked, in the chooser's order
        Closed, ///< the chooser was closed without a file
        Unavailable, ///< no chooser could be shown (no window of the app is shown)
    };
    using Done = std::function<void(Outcome outcome, std::vector<std::string> paths)>;

    virtual ~EventPhotoSource() = default;

    /// Shows the chooser; `done` runs once, later, on the main thread, unless the source goes
    /// first. The chosen files are only named, never changed.
    virtual void choose(Done done) = 0;
};

} // namespace account::upload
