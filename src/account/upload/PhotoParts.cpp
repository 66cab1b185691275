/*
 * Reads a photo's local copy from front to back and sends it in fixed-size parts, one PUT each.
 * The reader keeps its file position between calls, so the parts must be read in ascending order
 * without gaps. Each part's length comes from the given byte count, not from the file. A part is
 * reported before it is sent, then confirmed and reported again once its answer is in.
 */
#include "account/upload/PhotoParts.h"

#include "account/AccountError.h"
#include "account/upload/UploadProgressState.h"
#include "account/upload/UploadSend.h"
#include "account/upload/UploadTexts.h"
#include "core/Base64.h"
#include "core/Bytes.h"
#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/async/CurrentJob.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace account::upload {

namespace {

/// The copy, read once from start to end; closed however the loop ends.
class PartReader {
public:
    // O_NOFOLLOW makes the open fail when the last path component is a link. The flag handed to
    // IoError tells a missing file from one that cannot be opened.
    explicit PartReader(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC))
    {
        if (fd_ < 0) {
            throw core::IoError(std::string(texts::kContentUnreadable), errno == ENOENT);
        }
    }
    ~PartReader() { ::close(fd_); }
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    /// Exactly `length` bytes into `buffer`; false when the copy ends first.
    bool readExactly(core::Bytes& buffer, std::size_t length)
    {
        // Shrinks for a shorter last part too, so the Base64 text covers this part's bytes alone.
        buffer.resize(length);
        std::size_t filled = 0;
        // One read may return fewer bytes than asked for, so it goes on until the part is full or
        // the file ends.
        while (filled < length) {
            const ssize_t read = ::read(fd_, buffer.data() + filled, length - filled);
            if (read < 0 && errno == EINTR) {
                continue;
            }
            if (read < 0) {
                throw core::IoError(std::string(texts::kContentUnreadable), false);
            }
            if (read == 0) {
                return false;
            }
            filled += static_cast<std::size_t>(read);
        }
        return true;
    }

private:
    int fd_;
};

} // namespace

void sendPhotoParts(const std::string& path, std::int64_t bytes, const std::string& photoId, std::int64_t partCount,
    std::size_t index, std::size_t count, UploadProgressState& progress, const UploadRequest& request)
{
    PartReader reader(path);
    core::Bytes buffer;
    const std::string stage = texts::uploadingPhotoStage(std::to_string(index + 1) + "/" + std::to_string(count));
    const std::string partsPath = "/v1/me/events/photos/" + photoId + "/parts/";
    core::Clock& clock = core::currentClock();
    for (std::int64_t part = 0; part < partCount; ++part) {
        core::ensureActive();
        // With 70,000 bytes in 3 parts, the lengths are 32,768, 32,768 and 4,464.
        const std::int64_t left = bytes - part * UPLOAD_PART_BYTES;
        const std::int64_t length = left < UPLOAD_PART_BYTES ? left : UPLOAD_PART_BYTES;
        if (length <= 0 || !reader.readExactly(buffer, static_cast<std::size_t>(length))) {
            throw AccountError(std::string(texts::kPartsIncomplete), 0);
        }
        std::optional<core::json::Value> body = core::json::Value::object();
        body->set("data", core::json::Value::string(core::base64Encode(buffer)));
        const std::string detail = texts::partDetail(std::to_string(part + 1) + "/" + std::to_string(partCount));
        progress.report(clock.monotonicMillis(), stage, 0, EventUploadStep::TRANSFERRING, detail);
        (void)sendUploadRequest(request, partsPath + std::to_string(part), "PUT", body);
        // Confirmed before the report, so that the report already counts this part and the one
        // that completes the total is not throttled.
        progress.confirm(length);
        progress.report(clock.monotonicMillis(), stage, length, EventUploadStep::TRANSFERRING, detail);
    }
}

} // namespace account::upload
