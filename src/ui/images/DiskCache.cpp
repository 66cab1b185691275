#include "ui/images/DiskCache.h"

#include "core/Digest.h"
#include "core/Failure.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

namespace images {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

[[nodiscard]] std::string fileNameOf(std::string_view key)
{
    return core::sha256Hex(core::bytesOf(key));
}

[[nodiscard]] bool isEntryName(const std::string& name)
{
    return name.size() == 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

} // namespace

DiskCache::DiskCache(fs::path directory, std::uint64_t maxBytes, core::Clock& clock)
    : directory_(std::move(directory))
    , maxBytes_(maxBytes)
    , clock_(clock)
{
}

std::optional<core::Bytes> DiskCache::read(std::string_view key)
{
    std::lock_guard lock(mutex_);
    loadIndex();
    const std::string name = fileNameOf(key);
    if (!entries_.contains(name)) {
        return std::nullopt;
    }
    std::ifstream in(directory_ / name, std::ios::binary);
    core::Bytes bytes(entries_.at(name).bytes);
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        // Removed or cut short behind our back: not an entry any more.
        std::error_code ignored;
        fs::remove(directory_ / name, ignored);
        forget(name);
        return std::nullopt;
    }
    touch(name);
    stamp(name);
    return bytes;
}

void DiskCache::write(std::string_view key, core::ByteView bytes)
{
    std::lock_guard lock(mutex_);
    if (bytes.size() > maxBytes_) {
        return;
    }
    loadIndex();
    std::error_code error;
    fs::create_directories(directory_, error);
    if (error) {
        throw core::IoError("Cannot create " + directory_.string() + ": " + error.message(), false);
    }
    const std::string name = fileNameOf(key);
    // A reader never sees a half-written entry: the bytes land under a temporary name first.
    const fs::path temporary = directory_ / (name + "." + std::to_string(++writes_) + std::string(kTemporarySuffix));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, error);
            throw core::IoError("Cannot write " + temporary.string(), false);
        }
    }
    fs::rename(temporary, directory_ / name, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw core::IoError("Cannot replace " + (directory_ / name).string() + ": " + error.message(), false);
    }
    stamp(name);
    forget(name);
    uses_.push_back(name);
    entries_[name] = Entry { bytes.size(), std::prev(uses_.end()) };
    total_ += bytes.size();
    trim();
}

std::uint64_t DiskCache::size()
{
    std::lock_guard lock(mutex_);
    loadIndex();
    return total_;
}

void DiskCache::loadIndex()
{
    if (indexed_) {
        return;
    }
    indexed_ = true;
    struct Found {
        fs::file_time_type modified;
        std::string name;
        std::uint64_t bytes;
    };
    std::vector<Found> found;
    std::error_code error;
    for (fs::directory_iterator it(directory_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code statError;
        if (name.ends_with(kTemporarySuffix)) {
            fs::remove(it->path(), statError);
            continue;
        }
        if (!isEntryName(name) || !it->is_regular_file(statError)) {
            continue;
        }
        const auto bytes = it->file_size(statError);
        const auto modified = it->last_write_time(statError);
        if (!statError) {
            found.push_back({ modified, name, bytes });
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.modified < b.modified; });
    for (const Found& entry : found) {
        uses_.push_back(entry.name);
        entries_[entry.name] = Entry { entry.bytes, std::prev(uses_.end()) };
        total_ += entry.bytes;
    }
    trim();
}

void DiskCache::stamp(const std::string& name)
{
    const std::chrono::sys_time<std::chrono::milliseconds> used { std::chrono::milliseconds(clock_.wallMillis()) };
    // A time that cannot be set only loses the order of this entry after a restart.
    std::error_code ignored;
    fs::last_write_time(directory_ / name, std::chrono::file_clock::from_sys(used), ignored);
}

void DiskCache::touch(const std::string& name)
{
    Entry& entry = entries_.at(name);
    uses_.splice(uses_.end(), uses_, entry.use);
}

void DiskCache::forget(const std::string& name)
{
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        return;
    }
    total_ -= found->second.bytes;
    uses_.erase(found->second.use);
    entries_.erase(found);
}

void DiskCache::trim()
{
    while (total_ > maxBytes_ && !uses_.empty()) {
        const std::string oldest = uses_.front();
        std::error_code ignored;
        fs::remove(directory_ / oldest, ignored);
        forget(oldest);
    }
}

} // namespace images
