#pragma once

#include "core/HttpClient.h"
#include "core/async/Scope.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace core {
class AuthorAvatarStore;
class Clock;
} // namespace core

namespace djmax::ui {

/// The players' QQ avatars: one cached store per valid QQ number ("profile-avatar/<number>" under
/// the application-support directory), all over one HTTP client made on first use, revalidated with
/// conditional requests at most once a day. Any thread; a store lives at least as long as this object.
///
/// Held by shared_ptr: a load in flight keeps the avatars it reads, so their owner may go meanwhile.
/// Its own revalidations hold only the store and channel they use.
class QqAvatars {
public:
    static constexpr std::int64_t kLoaderLimitMillis = 16'000;

    /// `origin` is the avatar service's https origin; `supportDirectory` the application-support
    /// directory; `makeClient` builds the shared client (core::avatarHttpClient in the app). The stores
    /// and their revalidations may outlive this object: `clock` must outlive them (the system clock).
    QqAvatars(std::string origin, std::filesystem::path supportDirectory, std::function<core::HttpClient()> makeClient,
        core::Clock& clock);
    /// Cancels the revalidations; off Main it also waits for them, so nothing writes the cache folder
    /// afterwards. Main never waits.
    ~QqAvatars();
    QqAvatars(const QqAvatars&) = delete;
    QqAvatars& operator=(const QqAvatars&) = delete;

    /// The avatar address of `qq` after `origin`: "/g?b=qq&nk=<qq>&s=640".
    [[nodiscard]] static std::string sourceOf(std::string_view origin, std::string_view qq);

    /// The store of a valid QQ number; InvalidArgument for any other text.
    [[nodiscard]] std::shared_ptr<core::AuthorAvatarStore> store(const std::string& qq);

    /// Drops the cached avatar of `qq`: true when its folder is gone afterwards, and for a text that is
    /// no QQ number. Worker thread.
    bool forget(const std::string& qq);

    /// The avatar of `qq` for an export, decoded: at once when one is in memory; else, with
    /// `revalidate`, the first one the cache or the service gives; null for an invalid number and
    /// after 16 s without one. Worker thread; ends with the task's cancellation.
    [[nodiscard]] QImage load(const std::string& qq, bool revalidate);

private:
    std::string origin_;
    std::filesystem::path supportDirectory_;
    std::function<core::HttpClient()> makeClient_;
    core::Clock& clock_;
    std::mutex mutex_;
    std::optional<core::HttpClient> client_;
    std::unordered_map<std::string, std::shared_ptr<core::AuthorAvatarStore>> stores_;
    core::Scope scope_;
};

} // namespace djmax::ui
