#include "account/NoticeCacheFile.h"

#include "account/PlatformHelpers.h"

#include "core/Failure.h"
#include "core/json/Codec.h"

#include <exception>
#include <utility>

namespace account {

NoticeCacheFile::NoticeCacheFile(core::AtomicDataFile file)
    : file_(std::move(file))
{
}

std::optional<StoredNotices> NoticeCacheFile::read() const
{
    try {
        StoredNotices cached = core::json::decode(readTextCapped(file_, kLimit), decodeStoredNotices);
        cached.snapshot.checked();
        if (cached.forceNotice) {
            try {
                cached.forceNotice->checked();
                if (cached.forceNotice->id != cached.snapshot.policy.announcement_id) {
                    cached.forceNotice.reset();
                }
            } catch (const std::exception&) {
                cached.forceNotice.reset();
            }
        }
        return cached;
    } catch (const std::exception&) {
        // No file, too large, malformed or invalid: as if there were no cache.
        return std::nullopt;
    }
}

void NoticeCacheFile::write(const StoredNotices& document) const
{
    const std::string text = core::json::encode(document, encodeStoredNotices, core::json::WriteMode::WriteDefaults);
    // Never a cache that the next start could not read.
    core::check(text.size() <= static_cast<std::size_t>(kLimit));
    file_.write(core::bytesOf(text));
}

} // namespace account
