#pragma once

#include "core/AuthorAvatarImage.h"
#include "core/AvatarRecord.h"
#include "core/HttpClient.h"
#include "core/async/FairMutex.h"
#include "core/async/StateFlow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace core {

class Clock;

/// Configures an avatar client: 15 s request, 5 s connect, 8 s silence, redirects followed.
void configureAvatarClient(HttpClientConfig& config);

/// The client that avatar stores fetch with.
[[nodiscard]] HttpClient avatarHttpClient();

/// Keeps one remote avatar image in a cache folder of its own: shows the cached copy at once and
/// asks the server again, conditionally, at most once a day when a page that shows it opens.
///
/// The folder holds "cache.json" (an AvatarRecord) and, only while it is being replaced,
/// "cache.pending". One lock serialises revalidation and clearing; the record and the loaded flag
/// are touched only under it. Both operations are suspending: call them from a worker task.
class AuthorAvatarStore {
public:
    static constexpr std::int64_t kRecheckAfterMillis = 86'400'000;
    static constexpr std::int32_t kMaxImageBytes = 1'048'576;
    static constexpr std::size_t kMaxCacheFileBytes = 2'097'152;
    static constexpr std::int32_t kMaxSide = 512;
    static constexpr std::int32_t kMaxSourceSide = 2048;

    /// A store of the image at `source` cached in `cacheDirectory`; `clock` gives the wall time.
    AuthorAvatarStore(std::string source, HttpClient client, Clock& clock, std::string cacheDirectory);

    /// The store whose folder is `cacheName` ("author-avatar", "profile-avatar/<number>") in the
    /// application-support directory.
    [[nodiscard]] static std::unique_ptr<AuthorAvatarStore> inAppData(
        std::string source, HttpClient client, Clock& clock, std::string_view cacheName);

    AuthorAvatarStore(const AuthorAvatarStore&) = delete;
    AuthorAvatarStore& operator=(const AuthorAvatarStore&) = delete;

    /// The image shown, none before one is loaded or after clearing.
    [[nodiscard]] const StateFlow<std::optional<AuthorAvatarImage>>& image() const { return image_; }

    /// Loads the cached image on first use, then revalidates it when the last check is a day old
    /// (or in the future). Returns at once when another revalidation or a clear holds the lock.
    /// Every failure stays inside and changes nothing; only a cancellation passes through.
    void onPageOpened();

    /// Waits for the lock, deletes the cache folder and forgets the image. True when the folder is
    /// gone afterwards.
    bool clearCachedImage();

private:
    void revalidate();
    void loadCache();
    [[nodiscard]] AvatarRecord fetch();
    [[nodiscard]] std::shared_ptr<const Bitmap> bitmapFor(const AvatarRecord& fresh) const;
    void replaceCacheFile(const AvatarRecord& fresh) const;

    const std::string source_;
    const HttpClient client_;
    Clock& clock_;
    const std::string cacheDirectory_;
    const std::string cacheFile_;
    const std::string pendingFile_;
    StateFlow<std::optional<AuthorAvatarImage>> image_ { std::nullopt };
    FairMutex lock_;
    std::optional<AvatarRecord> record_;
    bool loaded_ = false;
};

} // namespace core
