#include "osu/preview/desktop/DesktopPreviewStorage.h"

#include "osu/preview/PreviewDownloadFailure.h"
#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewSetCheck.h"
#include "osu/preview/PreviewTexts.h"

#include "osu/data/BeatmapHeader.h"

#include "core/BoundedBody.h"
#include "core/DecimalText.h"
#include "core/HttpTransportFailure.h"
#include "core/ResponseSink.h"
#include "core/async/Cancelled.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/CaseMapping.h"
#include "core/text/Regex.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace osu::preview {

namespace {

constexpr std::size_t kPiece = 65'536;
constexpr std::int64_t kProgressStep = 262'144;

std::string setFileName(std::int64_t setId)
{
    return "set-" + core::decimalText(setId) + ".osz";
}

/// The body of a mirror's answer, written to the temporary file in 64 KiB pieces as it arrives.
class SetBodySink final : public core::ResponseSink {
public:
    SetBodySink(std::string path, const PreviewStorage::Progress& progress, core::Clock& clock, std::int64_t maxBytes)
        : path_(std::move(path))
        , progress_(progress)
        , clock_(clock)
        , maxBytes_(maxBytes)
    {
        buffer_.reserve(kPiece);
    }

    void head(const core::HttpResponseHead& head) override
    {
        if (head.status < 200 || head.status > 299) {
            throw PreviewDownloadFailure(head.status, head.headers.get("Retry-After"), clock_.wallMillis());
        }
        const std::string type = core::text::toLowerCase(head.headers.get("Content-Type").value_or(std::string()));
        if (type.find("text/html") != std::string::npos || type.find("json") != std::string::npos) {
            throw PreviewFailure(std::string(texts::kErrorPage));
        }
        // A length that is no number, or negative, says nothing; nor does one of a coded body.
        const std::optional<std::string> encoding = head.headers.get("Content-Encoding");
        const bool plain = !encoding || core::text::trim(*encoding).empty()
            || core::text::toLowerCase(core::text::trim(*encoding)) == "identity";
        if (const std::optional<std::string> length = head.headers.get("Content-Length"); length && plain) {
            const std::optional<std::int64_t> value = core::json::parseInteger(core::text::trim(*length));
            if (value && *value >= 0) {
                expected_ = value;
            }
        }
        if (expected_ && *expected_ > maxBytes_) {
            throw PreviewFailure(std::string(texts::kSetTooLarge));
        }
        file_.emplace(path_);
    }

    void body(core::ByteView chunk) override
    {
        while (!chunk.empty()) {
            const std::size_t room = kPiece - buffer_.size();
            const std::size_t taken = std::min(room, chunk.size());
            buffer_.insert(buffer_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(taken));
            chunk = chunk.subspan(taken);
            if (buffer_.size() == kPiece) {
                writePiece();
            }
        }
    }

    /// Writes what is left and closes the file; checks the length and the set.
    void finish()
    {
        if (!file_) {
            throw PreviewFailure(std::string(texts::kDownloadDamaged));
        }
        writePiece();
        file_->close();
        if (expected_ && *expected_ != received_) {
            throw PreviewFailure(std::string(texts::kDownloadIncomplete));
        }
        if (!isValidSet(path_)) {
            throw PreviewFailure(std::string(texts::kDownloadDamaged));
        }
        core::ensureActive();
        if (progress_) {
            progress_(received_, expected_);
        }
    }

    [[nodiscard]] bool started() const { return file_.has_value(); }
    [[nodiscard]] bool shortOfExpected() const
    {
        return expected_ && received_ + static_cast<std::int64_t>(buffer_.size()) < *expected_;
    }

private:
    void writePiece()
    {
        core::ensureActive();
        if (buffer_.empty()) {
            return;
        }
        received_ += static_cast<std::int64_t>(buffer_.size());
        if (received_ > maxBytes_) {
            throw PreviewFailure(std::string(texts::kSetTooLarge));
        }
        file_->write(buffer_);
        buffer_.clear();
        if (progress_ && received_ - reported_ >= kProgressStep) {
            progress_(received_, expected_);
            reported_ = received_;
        }
    }

    std::string path_;
    const PreviewStorage::Progress& progress_;
    core::Clock& clock_;
    std::int64_t maxBytes_;
    std::optional<OutputFile> file_;
    std::vector<std::uint8_t> buffer_;
    std::optional<std::int64_t> expected_;
    std::int64_t received_ = 0;
    std::int64_t reported_ = 0;
};

std::string beatmapText(core::ByteView bytes)
{
    return core::text::toValidUtf8(core::textOf(bytes));
}

} // namespace

PreviewDocument storedSetDocument(std::int64_t setId, const std::string& path)
{
    return PreviewDocument { texts::setDocumentName(setId), path };
}

DesktopPreviewStorage::DesktopPreviewStorage(Settings settings)
    : settings_(std::move(settings))
{
}

core::HttpClient DesktopPreviewStorage::defaultClient()
{
    return core::platformHttpClient([](core::HttpClientConfig& config) {
        config.timeouts(120'000, 15'000, 30'000);
        config.ignoreContentLength = true;
    });
}

std::string DesktopPreviewStorage::folder() const
{
    return settings_.folder.empty() ? previewDirectory() : settings_.folder;
}

std::optional<PreviewDocument> DesktopPreviewStorage::cached(std::int64_t setId)
{
    core::require(setId >= 1);
    const std::string path = folder() + "/" + setFileName(setId);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    if (isValidSet(path)) {
        return storedSetDocument(setId, std::filesystem::absolute(path, error).string());
    }
    removeQuietly(path);
    return std::nullopt;
}

void DesktopPreviewStorage::clear()
{
    std::error_code error;
    std::filesystem::directory_iterator entry(folder(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(entry->path(), ignored);
            if (ignored && ignored != std::errc::no_such_file_or_directory) {
                throw core::IoError("cannot delete a stored file", false);
            }
        }
    }
}

void DesktopPreviewStorage::discard(const PreviewDocument& copy)
{
    const std::filesystem::path path(copy.path);
    const std::string name = path.filename().string();
    std::error_code error;
    if (name.starts_with("set-") || path.parent_path() != std::filesystem::path(folder())
        || std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::regular) {
        return;
    }
    removeQuietly(copy.path);
}

PreviewDocument DesktopPreviewStorage::download(std::int64_t setId, PreviewSource mirror, const Progress& progress)
{
    core::require(setId >= 1);
    const std::string directory = folder();
    ensurePrivateDirectory(directory);
    const std::string temporary = directory + "/" + newFileUuid() + ".part";
    const std::string target = directory + "/" + setFileName(setId);
    try {
        if (mirror == PreviewSource::Auto) {
            throw core::InvalidState(std::string(texts::kChooseActualSource));
        }
        const core::HttpRequest request { "GET", settings_.mirrors.downloadUrl(mirror, setId),
            { { "User-Agent", std::string(kMirrorUserAgent) } }, std::nullopt };
        SetBodySink sink(temporary, progress, settings_.clock, settings_.maxSetBytes);
        try {
            settings_.client.exchange(request, sink);
        } catch (const core::Cancelled&) {
            throw;
        } catch (const core::HttpTransportFailure&) {
            // A connection that broke before the announced end is a short body, as the check
            // below would find it.
            if (sink.started() && sink.shortOfExpected()) {
                throw PreviewFailure(std::string(texts::kDownloadIncomplete));
            }
            throw;
        }
        sink.finish();
        std::error_code error;
        std::filesystem::rename(temporary, target, error);
        if (error) {
            throw core::IoError("cannot store the set", false);
        }
    } catch (...) {
        removeQuietly(temporary);
        throw;
    }
    evict(target);
    std::error_code error;
    return storedSetDocument(setId, std::filesystem::absolute(target, error).string());
}

void DesktopPreviewStorage::evict(const std::string& keep) const
{
    struct Stored {
        std::filesystem::path path;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
    };
    std::vector<Stored> sets;
    std::uintmax_t total = 0;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (!name.starts_with("set-") || !name.ends_with(".osz") || !entry->is_regular_file(ignored)) {
            continue;
        }
        Stored stored { entry->path(), entry->last_write_time(ignored), entry->file_size(ignored) };
        total += stored.size;
        if (stored.path != std::filesystem::path(keep)) {
            sets.push_back(std::move(stored));
        }
    }
    std::sort(sets.begin(), sets.end(), [](const Stored& a, const Stored& b) { return a.time < b.time; });
    for (const Stored& oldest : sets) {
        if (total <= static_cast<std::uintmax_t>(settings_.maxCacheBytes)) {
            break;
        }
        removeQuietly(oldest.path.string());
        total -= oldest.size;
    }
}

std::int64_t DesktopPreviewStorage::resolveSetId(std::int64_t beatmapId)
{
    const core::HttpRequest request { "GET", settings_.site.downloadUrl(beatmapId), {}, std::nullopt };
    const core::HttpResponse response = settings_.client.send(
        request, static_cast<std::int32_t>(kMaxChartEntryBytes), [](const core::HttpResponseHead& head) {
            if (head.status < 200 || head.status > 299) {
                throw PreviewFailure(std::string(texts::kBeatmapInfoUnreadable));
            }
        });
    const std::string text = beatmapText(response.body);
    if (!parseBeatmapHeader(text)) {
        throw PreviewFailure(std::string(texts::kNotValidBeatmap));
    }
    // ASCII digits and Java's white space, as the key has always been read.
    static const core::text::Regex line("(?m)^BeatmapSetID[ \\t\\n\\x0B\\f\\r]*:[ \\t\\n\\x0B\\f\\r]*([0-9]+)");
    const std::optional<core::text::RegexMatch> match = line.find(text);
    const std::optional<std::int64_t> setId = match ? core::json::parseInteger(*match->groups[1]) : std::nullopt;
    if (!setId || *setId < 1) {
        throw PreviewFailure(std::string(texts::kNoPublicSet));
    }
    return *setId;
}

} // namespace osu::preview
