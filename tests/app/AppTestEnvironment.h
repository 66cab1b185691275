#pragma once

#include "app/DjmaxApplication.h"
#include "app/ImageLoader.h"
#include "app/ImageLoaders.h"
#include "core/HttpClient.h"
#include "core/async/SystemClock.h"
#include "djmax/data/ArchiveApi.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app::testing {

/// Points HOME and the XDG roots into a fresh temporary directory while it lives.
class ScopedHome {
public:
    ScopedHome()
    {
        for (const char* name : { "HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" }) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        ::setenv("HOME", (root_ / "home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    }
    ~ScopedHome()
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    [[nodiscard]] const testing_support::TempDir& root() const { return root_; }

private:
    testing_support::TempDir root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

inline std::shared_ptr<ImageLoader> emptyLoader()
{
    return std::make_shared<ImageLoader>(ImageLoaderConfig {});
}

/// What the application is built from in tests: private home folders, a secret store in memory,
/// the shipped files, and a record archive on 127.0.0.1 that knows nothing.
struct AppTestEnvironment {
    ScopedHome home;
    testing_support::LoopbackServer archive { testing_support::Transport::Https };
    testing_support::InMemoryKeychainStore keychain;
    djmax::DirectoryResourceRoot resources { djmax::DirectoryResourceRoot::defaultDirectory() };
    ImageLoaders loaders { &emptyLoader };
    std::atomic<int> escaped { 0 };
    std::atomic<int> imageFactoryCalls { 0 };

    [[nodiscard]] DjmaxApplication::Environment environment()
    {
        return DjmaxApplication::Environment { core::systemClock(), [this](std::exception_ptr) { ++escaped; }, loaders,
            [this] {
                ++imageFactoryCalls;
                return emptyLoader();
            },
            keychain, resources,
            [this] { return djmax::ArchiveApi(testing_support::loopbackClient(), archive.url("/")); } };
    }
};

} // namespace app::testing
