#pragma once

#include "osu/preview/PreviewDocument.h"
#include "osu/preview/PreviewSource.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace osu::preview {

/// The store of beatmap sets on this machine. Every operation blocks its worker (never Main) and
/// ends with the task's cancellation; failures carry their user text (PreviewFailure,
/// PreviewDownloadFailure) or are the transport's and the file system's own.
class PreviewStorage {
public:
    /// Bytes received so far and the announced total, if any; called on the download's worker.
    using Progress = std::function<void(std::int64_t received, std::optional<std::int64_t> total)>;

    virtual ~PreviewStorage() = default;

    /// The stored copy of set `setId` when it is still a valid set, else none (an invalid copy
    /// is deleted).
    [[nodiscard]] virtual std::optional<PreviewDocument> cached(std::int64_t setId) = 0;
    /// Deletes the stored sets and the picked copies.
    virtual void clear() = 0;
    /// Deletes `copy` when it is one of the picked copies (a file of the store's own folder that
    /// is no stored set); anything else stays, and a copy that cannot be deleted stays until clear.
    virtual void discard(const PreviewDocument& copy) = 0;
    /// Downloads set `setId` from `mirror` (never Auto), checks and stores it.
    [[nodiscard]] virtual PreviewDocument download(std::int64_t setId, PreviewSource mirror, const Progress& progress)
        = 0;
    /// The id of the set that holds beatmap `beatmapId`, at least 1.
    [[nodiscard]] virtual std::int64_t resolveSetId(std::int64_t beatmapId) = 0;
};

} // namespace osu::preview
