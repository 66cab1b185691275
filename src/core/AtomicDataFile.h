#pragma once

#include "core/Bytes.h"

#include <string>

namespace core {

/// One document file, read whole and replaced atomically through the sibling "<path>.new".
///
/// There is no lock: two writes to the same path share the sibling, so each owner serialises
/// its own writes. A reader concurrent with a write sees the old or the new content.
class AtomicDataFile {
public:
    /// Names the file; creates nothing on disk.
    explicit AtomicDataFile(std::string path);

    [[nodiscard]] const std::string& path() const { return path_; }

    /// The whole content. Throws IoError, with notFound() set when the file does not exist.
    [[nodiscard]] Bytes read() const;

    /// Makes the file hold exactly `bytes`, durably: the sibling is written, synced to the device
    /// and renamed over the target, then the directory is synced. Missing parent folders are
    /// created. Throws IoError; when the failure comes before the rename, the target is unchanged
    /// (and a sibling that could not be written is removed).
    void write(ByteView bytes) const;

private:
    std::string path_;
    std::string temporary_;
};

} // namespace core
