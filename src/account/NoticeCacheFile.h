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
    static constexpr std::int32_t kLimit = 262'144;

    explicit NoticeCacheFile(core::AtomicDataFile file);

    /// The cached document, or none for a missing, oversized, malformed or invalid one. A cached
    /// force notice is kept only when it is valid and announces the cached policy.
    [[nodiscard]] std::optional<StoredNotices> read() const;

    /// Replaces the document; throws core::IoError, the old file then unchanged.
    void write(const StoredNotices& document) const;

private:
    core::AtomicDataFile file_;
};

} // namespace account
