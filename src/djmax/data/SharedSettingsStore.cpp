/*
 * Keeps one preference store per path text in a function-local map guarded by a mutex. A new store
 * receives a callback that creates the folder and returns the path; making the store does not run
 * that work here.
 */
#include "djmax/data/SharedSettingsStore.h"

#include "djmax/data/PreferenceFileStore.h"

#include "core/Failure.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

namespace djmax {

std::shared_ptr<PreferenceFileStore> sharedSettingsStore(const std::string& path)
{
    // Stores live as long as the process: a store is the one owner of its file's edits.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<PreferenceFileStore>, std::less<>> stores;

    // Held across both the lookup and the insertion; otherwise two threads could both miss the
    // path and make two stores for one file.
    std::lock_guard lock(mutex);
    if (const auto found = stores.find(path); found != stores.end()) {
        return found->second;
    }
    // The path is captured by value because the callback outlives this call.
    auto store = std::make_shared<PreferenceFileStore>([path] {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code error;
        // A folder that already exists is not an error here.
        std::filesystem::create_directories(folder, error);
        if (error) {
            throw core::IoError("Cannot create directory " + folder.string() + ": " + error.message(), false);
        }
        return path;
    });
    stores.emplace(path, store);
    return store;
}

} // namespace djmax
