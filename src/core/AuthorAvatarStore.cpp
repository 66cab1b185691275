#include "core/AuthorAvatarStore.h"

#include "core/AppDirectories.h"
#include "core/AppJson.h"
#include "core/Base64.h"
#include "core/BitmapDecoder.h"
#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/json/Codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <utility>

namespace core {

namespace {

constexpr std::size_t kReadChunkBytes = 8192;

/// Holds the store's lock from a successful tryLock to the end of the scope.
class HeldLock {
public:
    explicit HeldLock(FairMutex& mutex)
        : mutex_(mutex)
    {
    }
    ~HeldLock() { mutex_.unlock(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    FairMutex& mutex_;
};

std::string readCacheFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw IoError("Cannot open the avatar cache", true);
    }
    std::string text;
    std::array<char, kReadChunkBytes> chunk {};
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
        require(text.size() <= AuthorAvatarStore::kMaxCacheFileBytes);
    }
    if (file.bad()) {
        throw IoError("Cannot read the avatar cache", false);
    }
    return text;
}

std::shared_ptr<const Bitmap> decodeStoredImage(const std::string& base64)
{
    const std::optional<Bytes> bytes = base64Decode(base64);
    require(bytes && bytes->size() <= static_cast<std::size_t>(AuthorAvatarStore::kMaxImageBytes));
    return std::make_shared<const Bitmap>(
        decodeBitmap(*bytes, AuthorAvatarStore::kMaxSide, AuthorAvatarStore::kMaxSourceSide));
}

// The media type is the field up to its first ";", compared as sent.
void checkImageHead(const HttpResponseHead& head)
{
    const std::string type = head.headers.get("Content-Type").value_or("");
    require(type.substr(0, type.find(';')).starts_with("image/"));
    // A length that does not parse counts as none.
    if (const std::optional<std::string> length = head.headers.get("Content-Length")) {
        std::int64_t announced = 0;
        const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), announced);
        if (error == std::errc() && end == length->data() + length->size()) {
            require(announced <= AuthorAvatarStore::kMaxImageBytes);
        }
    }
}

void writeAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw IoError("Cannot write the avatar cache", false);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

void configureAvatarClient(HttpClientConfig& config)
{
    config.timeouts(15000, 5000, 8000);
}

HttpClient avatarHttpClient()
{
    return platformHttpClient(&configureAvatarClient);
}

AuthorAvatarStore::AuthorAvatarStore(std::string source, HttpClient client, Clock& clock, std::string cacheDirectory)
    : source_(std::move(source))
    , client_(std::move(client))
    , clock_(clock)
    , cacheDirectory_(std::move(cacheDirectory))
    , cacheFile_(cacheDirectory_ + "/cache.json")
    , pendingFile_(cacheDirectory_ + "/cache.pending")
{
}

std::unique_ptr<AuthorAvatarStore> AuthorAvatarStore::inAppData(
    std::string source, HttpClient client, Clock& clock, std::string_view cacheName)
{
    return std::make_unique<AuthorAvatarStore>(std::move(source), std::move(client), clock, appDataPath(cacheName));
}

void AuthorAvatarStore::onPageOpened()
{
    check(!Dispatchers::onMainThread());
    if (!lock_.tryLock()) {
        return;
    }
    const HeldLock held(lock_);
    try {
        revalidate();
    } catch (const std::exception&) {
        // Nothing changed; the next opening tries again.
    }
}

bool AuthorAvatarStore::clearCachedImage()
{
    const FairMutex::Guard held(lock_);
    std::error_code error;
    std::filesystem::remove_all(cacheDirectory_, error);
    const bool gone = !error && !std::filesystem::exists(cacheDirectory_, error) && !error;
    record_.reset();
    loaded_ = false;
    image_.set(std::nullopt);
    return gone;
}

void AuthorAvatarStore::revalidate()
{
    if (!loaded_) {
        loadCache();
    }
    const std::int64_t now = clock_.wallMillis();
    // A check time in the future counts as due, so a clock set back cannot freeze the cache.
    if (record_ && now >= record_->checkedAt && now - record_->checkedAt < kRecheckAfterMillis) {
        return;
    }
    AvatarRecord fresh = fetch();
    std::shared_ptr<const Bitmap> bitmap = bitmapFor(fresh);
    ensureActive();
    replaceCacheFile(fresh);
    const std::int64_t checkedAt = fresh.checkedAt;
    record_ = std::move(fresh);
    image_.set(AuthorAvatarImage { std::move(bitmap), checkedAt });
}

void AuthorAvatarStore::loadCache()
{
    try {
        AvatarRecord record = json::decode(readCacheFile(cacheFile_), decodeAvatarRecord);
        require(record.source == source_ && record.checkedAt > 0);
        std::shared_ptr<const Bitmap> bitmap = decodeStoredImage(record.image);
        image_.set(AuthorAvatarImage { std::move(bitmap), record.checkedAt });
        record_ = std::move(record);
    } catch (const std::exception&) {
        // An unusable file is left alone until a fetch replaces it.
        record_.reset();
    }
    loaded_ = true;
}

AvatarRecord AuthorAvatarStore::fetch()
{
    HttpRequest request { "GET", source_, { { "Cache-Control", "no-cache" } }, std::nullopt };
    if (record_ && record_->etag) {
        request.headers.emplace_back("If-None-Match", *record_->etag);
    }
    if (record_ && record_->lastModified) {
        request.headers.emplace_back("If-Modified-Since", *record_->lastModified);
    }
    const HttpResponse response = client_.send(request, kMaxImageBytes, [this](const HttpResponseHead& head) {
        if (head.status == 304) {
            if (!record_) {
                throw MissingValue();
            }
            return;
        }
        if (head.status < 200 || head.status > 299) {
            throw InvalidState("Avatar unavailable");
        }
        checkImageHead(head);
    });
    if (response.status == 304) {
        AvatarRecord confirmed = *record_;
        confirmed.checkedAt = clock_.wallMillis();
        return confirmed;
    }
    return AvatarRecord { source_, clock_.wallMillis(), base64Encode(response.body), response.headers.get("ETag"),
        response.headers.get("Last-Modified") };
}

std::shared_ptr<const Bitmap> AuthorAvatarStore::bitmapFor(const AvatarRecord& fresh) const
{
    // The same bytes as before: keep the bitmap on show instead of decoding again.
    if (record_ && fresh.image == record_->image) {
        const std::optional<AuthorAvatarImage> shown = image_.value();
        if (!shown) {
            throw MissingValue();
        }
        return shown->bitmap;
    }
    return decodeStoredImage(fresh.image);
}

void AuthorAvatarStore::replaceCacheFile(const AvatarRecord& fresh) const
{
    // Whatever happens below, no half-written "cache.pending" outlives this call.
    struct RemovePending {
        const std::string& path;
        ~RemovePending()
        {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } removePending { pendingFile_ };

    std::filesystem::create_directories(cacheDirectory_);
    const std::string document = json::encode(fresh, encodeAvatarRecord, appJson);
    const int descriptor = ::open(pendingFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        throw IoError("Cannot open the avatar cache", false);
    }
    bool written = false;
    try {
        written = ::ftruncate(descriptor, 0) == 0;
        if (written) {
            writeAll(descriptor, document);
            written = ::fsync(descriptor) == 0;
        }
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    if (::close(descriptor) != 0 || !written) {
        throw IoError("Cannot write the avatar cache", false);
    }
    ensureActive();
    std::filesystem::rename(pendingFile_, cacheFile_);
}

} // namespace core
