#include "osu/data/FileHistoryStorage.h"

#include "core/Failure.h"
#include "core/text/Utf8.h"

#include <filesystem>
#include <system_error>

namespace osu {

namespace {

void removeIfPresent(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        throw core::IoError("Cannot delete " + path + ": " + error.message(), false);
    }
}

} // namespace

FileHistoryStorage::FileHistoryStorage(const std::string& directory)
    : file_(directory + "/osu-history.json")
    , unreadable_(directory + "/osu-history.json.bad")
{
}

std::optional<std::string> FileHistoryStorage::read()
{
    try {
        return core::text::toValidUtf8(core::textOf(file_.read()));
    } catch (const core::IoError& failure) {
        if (failure.notFound()) {
            return std::nullopt;
        }
        throw;
    }
}

void FileHistoryStorage::write(std::string_view text)
{
    file_.write(core::bytesOf(text));
}

void FileHistoryStorage::clear()
{
    removeIfPresent(file_.path());
    removeIfPresent(file_.path() + ".new");
}

void FileHistoryStorage::keepUnreadable()
{
    std::error_code error;
    if (std::filesystem::exists(unreadable_.path(), error)) {
        return;
    }
    try {
        unreadable_.write(file_.read());
    } catch (const core::IoError& failure) {
        if (!failure.notFound()) {
            throw;
        }
    }
}

} // namespace osu
