/*
 * Decides which files in an export folder may be deleted, and deletes them. exportNameOf()
 * recognises an export by the UUID in its file name, and the folder functions act on what it
 * accepts; the sweep and the clearing also take leftovers of a write. Opening a folder and
 * removing a file report through error codes, so a missing folder is passed over quietly.
 */
#include "ui/export/ExportSweep.h"

#include <map>
#include <string>
#include <system_error>

namespace ui {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPng = ".png";
constexpr std::size_t kUuidLength = 36;

[[nodiscard]] bool isLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

[[nodiscard]] bool isUuid(std::string_view text)
{
    if (text.size() != kUuidLength) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The dashes of the 8-4-4-4-12 form. Upper-case hex digits are refused, so such a file
        // counts as foreign and stays.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !isLowerHex(text[i])) {
            return false;
        }
    }
    return true;
}

/// The export name of "<name>-<UUID>.png"; empty for any other file name.
[[nodiscard]] std::string_view exportNameOf(std::string_view fileName)
{
    // One character of name, the dash, 36 of UUID and 4 of suffix make at least 42, which keeps
    // the subtractions below from wrapping under zero.
    if (fileName.size() < 1 + 1 + kUuidLength + kPng.size() || !fileName.ends_with(kPng)) {
        return {};
    }
    // "qz-b100-<UUID>.png" has 48 characters, so the UUID starts at 48 - 4 - 36 = 8 and the name
    // is the first 7, "qz-b100".
    const std::size_t uuidStart = fileName.size() - kPng.size() - kUuidLength;
    if (fileName[uuidStart - 1] != '-' || !isUuid(fileName.substr(uuidStart, kUuidLength))) {
        return {};
    }
    return fileName.substr(0, uuidStart - 1);
}

[[nodiscard]] bool isLeftover(std::string_view fileName)
{
    return fileName.ends_with(".part") || fileName.ends_with(".new");
}

void removeQuietly(const fs::path& file)
{
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace

bool isExportFile(std::string_view fileName, std::string_view name)
{
    const std::string_view found = exportNameOf(fileName);
    // Without the empty check, an empty name would match foreign files, for which exportNameOf()
    // answers empty.
    return !found.empty() && found == name;
}

void sweepExportFolder(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return;
    }
    struct Newest {
        fs::path file;
        fs::file_time_type time;
    };
    std::map<std::string, Newest, std::less<>> newest;
    for (const fs::directory_entry& entry : entries) {
        if (!entry.is_regular_file(error)) {
            continue;
        }
        const std::string fileName = entry.path().filename().string();
        if (isLeftover(fileName)) {
            removeQuietly(entry.path());
            continue;
        }
        const std::string_view name = exportNameOf(fileName);
        if (name.empty()) {
            continue;
        }
        const fs::file_time_type time = entry.last_write_time(error);
        const auto found = newest.find(name);
        if (found == newest.end()) {
            newest.emplace(std::string(name), Newest { entry.path(), time });
        } else if (time > found->second.time) {
            // The older file goes as soon as a newer one turns up, so the order in which the
            // folder lists them does not matter; on equal times the first one seen stays.
            removeQuietly(found->second.file);
            found->second = Newest { entry.path(), time };
        } else {
            removeQuietly(entry.path());
        }
    }
}

void clearExportFolder(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return;
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string fileName = entry.path().filename().string();
        if (isLeftover(fileName) || !exportNameOf(fileName).empty()) {
            removeQuietly(entry.path());
        }
    }
}

void removeOtherExports(const fs::path& folder, std::string_view name, const fs::path& keep)
{
    std::error_code error;
    // Read first: without the time of keep nothing can be called older, so nothing is removed.
    const fs::file_time_type kept = fs::last_write_time(keep, error);
    if (error) {
        return;
    }
    fs::directory_iterator entries(folder, error);
    if (error) {
        return;
    }
    for (const fs::directory_entry& entry : entries) {
        // Paths compare as written, so keep must be spelled as folder / file name to be spared
        // here.
        if (entry.path() == keep || !isExportFile(entry.path().filename().string(), name)) {
            continue;
        }
        const fs::file_time_type written = entry.last_write_time(error);
        // An equal time counts as older.
        if (!error && written <= kept) {
            removeQuietly(entry.path());
        }
    }
}

} // namespace ui
