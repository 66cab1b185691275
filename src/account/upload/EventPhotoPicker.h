#pragma once

#include "core/async/Scope.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace account::upload {

class EventPhotoSource;

/// The events screen's photo source: picks up to six images and hands them over as converted
/// JPEG files of the user's picked-photo folder (convertEventPhoto), one at a time, off Main.
/// What the callback receives, always on Main:
/// - the paths (1 to 6, in the chooser's order) and no error;
/// - no paths and "照片读取失败，请选择有效且不超过32MB的图片" when any read or conversion fails;
/// - no paths and "当前无法打开照片选择器" when no chooser can be shown.
/// Nothing is reported when the chooser is closed without a file, while a run is busy, when
/// `isCurrent` answers false or when the run is cancelled (the picker going away cancels it);
/// a run that does not deliver deletes the files it wrote. Files handed over are the caller's.
/// Main thread.
class EventPhotoPicker {
public:
    /// Whether a pick may still start and be delivered: false once the pick no longer belongs to
    /// the screen's current account and page. Called on Main.
    using IsCurrent = std::function<bool()>;
    using OnPicked
        = std::function<void(std::optional<std::vector<std::string>> paths, std::optional<std::string> error)>;

    /// Runs convert on `scope`'s compute tasks; `source` outlives the picker.
    EventPhotoPicker(
        EventPhotoSource& source, core::Scope& scope, std::string userId, IsCurrent isCurrent, OnPicked onPicked);
    ~EventPhotoPicker();
    EventPhotoPicker(const EventPhotoPicker&) = delete;
    EventPhotoPicker& operator=(const EventPhotoPicker&) = delete;

    /// The newest callbacks, which every later use reads.
    void setCallbacks(IsCurrent isCurrent, OnPicked onPicked);

    /// Shows the chooser unless a run is busy or `isCurrent` answers false.
    void open();

    /// A run converts photos now.
    [[nodiscard]] bool busy() const;

    /// The most photos one pick takes.
    static constexpr std::size_t MOST_PHOTOS = 6;

private:
    struct Shared;
    void accept(std::vector<std::string> picked);

    EventPhotoSource& source_;
    core::Scope scope_;
    std::shared_ptr<Shared> shared_;
};

} // namespace account::upload
