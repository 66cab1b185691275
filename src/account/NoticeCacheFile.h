#pragma once

#include "account/StoredNotices.h"

#include "core/AtomicDataFile.h"

#include <cstdint>
#include <optional>

namespace account {

/// The notice cache document, "qz-public-notices.json": read capped and checked, written whole and
/// atomically with every key. Holds no lock; ServiceNotices serialises its writes.
class NoticeCacheFile {
public:
    /// The largest bootstrap or notice reply the account service's transport reads.
    static constexpr std::int32_t kReplyCap = 262'144;
    /// The largest document read or written: what the largest accepted reply can become. Bytes
    /// that are not UTF-8 are read as U+FFFD, three bytes each, and no text is written longer than
    /// it was read; the document adds the keys of defaults, its own members and the force
    /// announcement's notice (at most 4,280 UTF-16 units of text, six bytes each when escaped),
    /// well within the 64 KiB on top.
    static constexpr std::int32_t kLimit = 3 * kReplyCap + 65'536;

    explicit NoticeCacheFile(core::AtomicDataFile file);

    /// The cached document, or none for a missing, oversized, malformed or invalid one. A cached
    /// force notice is kept only when it is valid and announces the cached policy.
    [[nodiscard]] std::optional<StoredNotices> read() const;

    /// Replaces the document; throws core::IoError, or InvalidState for a document past kLimit,
    /// the old file then unchanged.
    void write(const StoredNotices& document) const;

private:
    core::AtomicDataFile file_;
};

} // namespace account
