#include "osu/data/PickedBeatmaps.h"

#include "osu/data/BeatmapException.h"
#include "osu/data/BeatmapHeader.h"
#include "osu/data/BeatmapText.h"
#include "osu/data/ByteSource.h"
#include "osu/data/DataTexts.h"
#include "osu/data/FileDescriptor.h"
#include "osu/data/FileHandleSource.h"
#include "osu/data/ZipReader.h"

#include "core/async/CurrentJob.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace osu {

namespace {

constexpr std::array<std::uint8_t, 4> kZipSignature { 0x50, 0x4B, 0x03, 0x04 };

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size()) {
        return false;
    }
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
        if (c != suffix[i]) {
            return false;
        }
    }
    return true;
}

std::string_view baseName(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::vector<BeatmapFile> readArchive(const ByteSource& source, std::int64_t maxText)
{
    const std::optional<std::vector<ZipEntry>> entries = readZipEntries(source, false);
    if (!entries) {
        throw BeatmapException(std::string(texts::kNotOsz), true);
    }
    std::vector<BeatmapFile> files;
    std::int64_t textBytes = 0;
    for (const ZipEntry& entry : *entries) {
        if (files.size() >= kMaxArchiveDifficulties) {
            break;
        }
        core::ensureActive();
        if (!endsWithIgnoringCase(entry.name, ".osu") || (entry.flags & 1) != 0
            || (entry.method != 0 && entry.method != 8) || entry.size > kDefaultZipEntryCap
            || entry.compressedSize > kDefaultZipEntryCap) {
            continue;
        }
        std::optional<core::Bytes> bytes;
        try {
            bytes = readZipEntry(source, entry);
        } catch (const BeatmapException&) {
            // One unreadable entry never ends the import.
            continue;
        }
        if (!bytes || bytes->empty()) {
            continue;
        }
        std::optional<std::string> text = decodeBeatmapText(*bytes);
        bytes.reset();
        if (!text) {
            continue;
        }
        std::optional<BeatmapHeader> header = parseBeatmapHeader(*text);
        if (!header) {
            continue;
        }
        textBytes += static_cast<std::int64_t>(text->size());
        if (textBytes > maxText) {
            throw BeatmapException(std::string(texts::kBeatmapTooLarge), true);
        }
        std::string name = beatmapFileName(*header, baseName(entry.name));
        files.push_back(BeatmapFile { std::move(name), std::move(*text), std::move(*header) });
    }
    return files;
}

std::vector<BeatmapFile> readSingle(const ByteSource& source, std::string_view displayName)
{
    if (endsWithIgnoringCase(displayName, ".osz")) {
        throw BeatmapException(std::string(texts::kNotOsz), true);
    }
    if (source.size() > static_cast<std::int64_t>(kMaxBeatmapBytes)) {
        throw BeatmapException(std::string(texts::kBeatmapTooLarge), true);
    }
    const core::Bytes bytes = source.read(0, static_cast<std::int32_t>(source.size()));
    std::optional<std::string> text = decodeBeatmapText(bytes);
    if (!text) {
        throw BeatmapException(std::string(texts::kNotBeatmapFile), true);
    }
    std::optional<BeatmapHeader> header = parseBeatmapHeader(*text);
    if (!header) {
        throw BeatmapException(std::string(texts::kNotBeatmapFile), true);
    }
    std::string name = beatmapFileName(*header, displayName);
    std::vector<BeatmapFile> files;
    files.push_back(BeatmapFile { std::move(name), std::move(*text), std::move(*header) });
    return files;
}

} // namespace

std::vector<BeatmapFile> readPickedBeatmaps(
    const ByteSource& source, std::string_view displayName, std::int64_t maxArchiveText)
{
    const core::Bytes head = source.read(0, static_cast<std::int32_t>(std::min<std::int64_t>(source.size(), 4)));
    if (head.size() == kZipSignature.size() && std::equal(head.begin(), head.end(), kZipSignature.begin())) {
        return readArchive(source, maxArchiveText);
    }
    return readSingle(source, displayName);
}

std::vector<BeatmapFile> readPickedFile(const std::string& path, std::string_view displayName)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOATIME);
    if (fd < 0 && errno == EPERM) {
        // Only the owner may skip the access time.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    const FileDescriptor file(fd);
    struct stat status { };
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw BeatmapException(std::string(texts::kFileUnreadable));
    }
    const FileHandleSource source(fd, static_cast<std::int64_t>(status.st_size));
    return readPickedBeatmaps(source, displayName);
}

} // namespace osu
