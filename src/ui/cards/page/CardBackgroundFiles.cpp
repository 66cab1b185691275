#include "ui/cards/page/CardBackgroundFiles.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/async/CurrentJob.h"

#include <set>
#include <system_error>

namespace cards {

namespace fs = std::filesystem;

namespace {

void removeQuietly(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

std::string readSmall(const fs::path& path)
{
    const core::Bytes bytes = core::AtomicDataFile(path.string()).read();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

CardBackgroundFiles::CardBackgroundFiles(fs::path folder)
    : folder_(std::move(folder))
{
}

fs::path CardBackgroundFiles::standardFolder()
{
    return fs::path(core::appDataDirectory()) / "card-backgrounds";
}

fs::path CardBackgroundFiles::recordOf(std::string_view key) const
{
    return folder_ / (core::sha256Hex(core::bytesOf(key)) + ".txt");
}

bool CardBackgroundFiles::isPictureName(std::string_view text)
{
    constexpr std::size_t kStem = 36;
    if (text.size() != kStem + 4 || text.substr(kStem) != ".png") {
        return false;
    }
    for (const char c : text.substr(0, kStem)) {
        if (!((c >= 'a' && c <= 'f') || (c >= '0' && c <= '9') || c == '-')) {
            return false;
        }
    }
    return true;
}

std::optional<fs::path> CardBackgroundFiles::selected(std::string_view key) const
{
    try {
        const std::string name = readSmall(recordOf(key));
        if (!isPictureName(name)) {
            return std::nullopt;
        }
        const fs::path picture = folder_ / name;
        std::error_code error;
        if (!fs::exists(picture, error)) {
            return std::nullopt;
        }
        return picture;
    } catch (const core::Failure&) {
        return std::nullopt;
    }
}

fs::path CardBackgroundFiles::import(std::string_view key, core::ByteView png, const std::optional<fs::path>& previous,
    const std::function<bool()>& stillCurrent) const
{
    if (png.size() > kMaxImportBytes) {
        throw core::InvalidArgument();
    }
    std::optional<fs::path> created;
    try {
        fs::create_directories(folder_);
        const fs::path picture = folder_ / (core::randomUuid() + ".png");
        created = picture;
        core::AtomicDataFile(picture.string()).write(png);
        core::ensureActive();
        if (!stillCurrent()) {
            throw core::InvalidState();
        }
        // From here the selection changes as a whole, so a page closed meanwhile never leaves a
        // record naming a picture that is gone.
        core::nonCancellable([&] {
            const std::string name = picture.filename().string();
            core::AtomicDataFile(recordOf(key).string()).write(core::bytesOf(name));
            created.reset();
            if (previous && *previous != picture) {
                removeQuietly(*previous);
            }
        });
        return picture;
    } catch (...) {
        if (created) {
            removeQuietly(*created);
        }
        throw;
    }
}

void CardBackgroundFiles::remove(std::string_view key, const std::optional<fs::path>& current) const
{
    const fs::path record = recordOf(key);
    removeQuietly(record);
    removeQuietly(fs::path(record.string() + ".new"));
    if (current) {
        removeQuietly(*current);
    }
}

void CardBackgroundFiles::sweep(std::chrono::seconds minimumAge) const
{
    std::error_code error;
    if (!fs::is_directory(folder_, error)) {
        return;
    }
    std::set<std::string> named;
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (isPictureName(name)) {
            pictures.push_back(entry.path());
        } else if (entry.path().extension() == ".txt") {
            try {
                named.insert(readSmall(entry.path()));
            } catch (const core::Failure&) {
                // An unreadable record may still name a picture: keep everything this time.
                return;
            }
        }
    }
    const auto now = fs::file_time_type::clock::now();
    for (const fs::path& picture : pictures) {
        if (named.contains(picture.filename().string())) {
            continue;
        }
        std::error_code timeError;
        const auto written = fs::last_write_time(picture, timeError);
        if (!timeError && now - written >= minimumAge) {
            removeQuietly(picture);
        }
    }
}

} // namespace cards
