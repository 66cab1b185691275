#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

/// A private folder of this process under the temporary directory (TMPDIR), made at first use and
/// removed when the process exits; targets that write files write there.
inline const std::filesystem::path& scratchDirectory()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "scorvane-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDirectory(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

/// Points the app's data directory (XDG_DATA_HOME) into the scratch folder, once per process.
inline void useScratchDataHome()
{
    static const bool set = [] { return ::setenv("XDG_DATA_HOME", (scratchDirectory() / "data").c_str(), 1) == 0; }();
    if (!set) {
        std::abort();
    }
}

} // namespace fuzz
