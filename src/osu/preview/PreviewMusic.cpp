#include "osu/preview/PreviewMusic.h"

#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewSetCheck.h"
#include "osu/preview/PreviewTexts.h"

#include "osu/data/FileHandleSource.h"
#include "osu/data/ZipReader.h"

#include "core/CompressionFormat.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/Inflater.h"
#include "core/async/Cancelled.h"
#include "core/async/CurrentJob.h"
#include "core/text/CaseMapping.h"
#include "core/text/Utf8.h"
#include "core/text/Whitespace.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>
#include <vector>

namespace osu::preview {

namespace {

constexpr std::int32_t kPiece = 65'536;

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string slashed(std::string_view text)
{
    std::string out(text);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string_view afterLastSlash(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

/// The chart whose text has the MD5 `hash`, read whole (at most 16 MiB), among the first 200
/// chart entries.
std::optional<std::pair<ZipEntry, core::Bytes>> findChart(
    const FileHandleSource& source, const std::vector<ZipEntry>& entries, std::string_view hash)
{
    const std::string wanted = core::text::toLowerCase(hash);
    std::int32_t read = 0;
    for (const ZipEntry& entry : entries) {
        if (!isChartCandidate(entry)) {
            continue;
        }
        if (read++ == kMaxChartCandidates) {
            break;
        }
        core::ensureActive();
        try {
            std::optional<core::Bytes> bytes = readZipEntry(source, entry, kMaxChartEntryBytes);
            if (bytes && core::md5Hex(*bytes) == wanted) {
                return std::make_pair(entry, std::move(*bytes));
            }
        } catch (const core::Cancelled&) {
            throw;
        } catch (...) {
            // A candidate that cannot be read is no match.
        }
    }
    return std::nullopt;
}

const ZipEntry* findMusicEntry(const std::vector<ZipEntry>& entries, const ZipEntry& chart, const std::string& audio)
{
    const std::string chartName = slashed(chart.name);
    const std::size_t slash = chartName.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : chartName.substr(0, slash);
    std::vector<std::string> candidates;
    for (const std::optional<std::string>& candidate :
        { normalizeEntryPath(folder.empty() ? audio : folder + "/" + audio), normalizeEntryPath(audio) }) {
        if (candidate) {
            candidates.push_back(*candidate);
        }
    }
    for (const ZipEntry& entry : entries) {
        const std::optional<std::string> name = normalizeEntryPath(entry.name);
        if (name && std::find(candidates.begin(), candidates.end(), *name) != candidates.end()) {
            return &entry;
        }
    }
    const std::string_view audioFile = afterLastSlash(audio);
    const ZipEntry* only = nullptr;
    for (const ZipEntry& entry : entries) {
        const std::string name = slashed(entry.name);
        if (equalsIgnoringCase(afterLastSlash(name), audioFile)) {
            if (only != nullptr) {
                return nullptr;
            }
            only = &entry;
        }
    }
    return only;
}

[[noreturn]] void unusableEntry()
{
    throw PreviewFailure(std::string(texts::kMusicUnreadable));
}

void copyEntry(const FileHandleSource& source, const ZipEntry& entry, std::int64_t dataStart, OutputFile& target)
{
    if (entry.method == 0) {
        for (std::int64_t done = 0; done < entry.size;) {
            core::ensureActive();
            const auto length = static_cast<std::int32_t>(std::min<std::int64_t>(kPiece, entry.size - done));
            target.write(source.read(dataStart + done, length));
            done += length;
        }
        return;
    }
    try {
        core::Inflater inflater(core::CompressionFormat::Raw, static_cast<std::uint64_t>(entry.size));
        for (std::int64_t done = 0; done < entry.compressedSize && !inflater.ended();) {
            core::ensureActive();
            const auto length = static_cast<std::int32_t>(std::min<std::int64_t>(kPiece, entry.compressedSize - done));
            inflater.write(
                source.read(dataStart + done, length), [&target](core::ByteView produced) { target.write(produced); });
            done += length;
        }
        if (!inflater.ended() || inflater.totalOutput() != static_cast<std::uint64_t>(entry.size)) {
            unusableEntry();
        }
    } catch (const core::Cancelled&) {
        throw;
    } catch (const core::IoError&) {
        throw;
    } catch (const PreviewFailure&) {
        throw;
    } catch (const core::Failure&) {
        // A damaged stream, or one that would give more than it says.
        unusableEntry();
    }
}

std::mutex& heldMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& heldFiles()
{
    static std::set<std::string> files;
    return files;
}

} // namespace

std::optional<std::string> normalizeEntryPath(std::string_view path)
{
    if (path.starts_with('/') || path.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string plain = slashed(path);
    std::vector<std::string_view> kept;
    std::string_view rest = plain;
    for (;;) {
        const std::size_t slash = rest.find('/');
        const std::string_view piece = rest.substr(0, slash);
        if (piece == "..") {
            if (kept.empty()) {
                return std::nullopt;
            }
            kept.pop_back();
        } else if (!piece.empty() && piece != ".") {
            kept.push_back(piece);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest = rest.substr(slash + 1);
    }
    std::string joined;
    for (const std::string_view piece : kept) {
        joined += joined.empty() ? "" : "/";
        joined += piece;
    }
    return joined;
}

std::optional<std::string> audioFileName(std::string_view chartText)
{
    std::size_t start = 0;
    while (start <= chartText.size()) {
        std::size_t end = chartText.find_first_of("\r\n", start);
        const std::string_view line
            = chartText.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const std::string_view trimmed = core::text::trim(line);
        const std::size_t colon = trimmed.find(':');
        if (startsWithIgnoringCase(trimmed, "AudioFilename") && colon != std::string_view::npos) {
            std::string_view name = core::text::trim(trimmed.substr(colon + 1));
            while (name.starts_with('"')) {
                name.remove_prefix(1);
            }
            while (name.ends_with('"')) {
                name.remove_suffix(1);
            }
            return slashed(name);
        }
        if (end == std::string_view::npos) {
            break;
        }
        // "\r\n" ends one line, not two.
        start = end + (chartText[end] == '\r' && end + 1 < chartText.size() && chartText[end + 1] == '\n' ? 2 : 1);
    }
    return std::nullopt;
}

std::string musicExtension(std::string_view entryName)
{
    const std::size_t dot = entryName.rfind('.');
    if (dot == std::string_view::npos) {
        return "media";
    }
    const std::string_view extension = entryName.substr(dot + 1, 8);
    const bool plain = !extension.empty() && std::all_of(extension.begin(), extension.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
    // Anything else could reach outside the folder or name a device.
    return plain ? std::string(extension) : "media";
}

std::optional<std::string> extractMusic(const std::string& setPath, std::string_view hash, const std::string& folder)
{
    if (hasChartName(setPath)) {
        return std::nullopt;
    }
    std::optional<ReadOnlyFile> archive;
    try {
        archive.emplace(setPath);
    } catch (const core::IoError& failure) {
        throw PreviewFailure(std::string(failure.notFound() ? texts::kSetMissing : texts::kSetUnreadable));
    }
    const FileHandleSource source(archive->descriptor(), archive->size());
    const std::optional<std::vector<ZipEntry>> entries = readZipEntries(source, true);
    if (!entries) {
        throw PreviewFailure(std::string(texts::kSetDamaged));
    }
    const std::optional<std::pair<ZipEntry, core::Bytes>> chart = findChart(source, *entries, hash);
    if (!chart) {
        throw PreviewFailure(std::string(texts::kBeatmapNotInSet));
    }
    const std::string text = core::text::toValidUtf8(core::textOf(chart->second));
    const std::optional<std::string> audio = audioFileName(text);
    if (!audio) {
        return std::nullopt;
    }
    const ZipEntry* music = findMusicEntry(*entries, chart->first, *audio);
    if (music == nullptr) {
        return std::nullopt;
    }
    if (music->compressedSize < 1 || music->compressedSize > kMaxMusicBytes || music->size < 1
        || music->size > kMaxMusicBytes || (music->method != 0 && music->method != 8) || (music->flags & 1) != 0) {
        unusableEntry();
    }
    ensurePrivateDirectory(folder);
    const std::string target = folder + "/" + newFileUuid() + "." + musicExtension(slashed(music->name));
    MusicFiles::hold(target);
    try {
        const core::Bytes header = source.read(music->localHeaderOffset, 30);
        const std::int64_t nameLength = header[26] | header[27] << 8;
        const std::int64_t extraLength = header[28] | header[29] << 8;
        const std::int64_t dataStart = music->localHeaderOffset + 30 + nameLength + extraLength;
        if (dataStart + music->compressedSize > source.size()) {
            unusableEntry();
        }
        OutputFile output(target);
        copyEntry(source, *music, dataStart, output);
        output.close();
    } catch (...) {
        removeQuietly(target);
        MusicFiles::release(target);
        throw;
    }
    return target;
}

void MusicFiles::hold(const std::string& path)
{
    const std::lock_guard lock(heldMutex());
    heldFiles().insert(path);
}

void MusicFiles::release(const std::string& path)
{
    const std::lock_guard lock(heldMutex());
    heldFiles().erase(path);
}

void MusicFiles::sweep(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    const std::lock_guard lock(heldMutex());
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && !heldFiles().contains(entry->path().string())) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

} // namespace osu::preview
