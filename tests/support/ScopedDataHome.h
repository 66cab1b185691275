#pragma once

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// Points HOME and the XDG data and cache roots into a fresh temporary directory while it lives, so the
/// app's directories of one test are its own.
class ScopedDataHome {
public:
    ScopedDataHome()
    {
        for (const char* name : { "HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" }) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        ::setenv("HOME", (root_ / "home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    }

    ~ScopedDataHome()
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

    /// The temporary root; the app's data directory lies below it.
    [[nodiscard]] const std::filesystem::path& root() const { return root_.path(); }

private:
    TempDir root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace testing_support
