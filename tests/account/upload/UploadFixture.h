#pragma once

#include "account/AccountTestSupport.h"

#include "account/AccountError.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "account/SessionVault.h"
#include "account/upload/EventPhotoFiles.h"
#include "account/upload/EventPhotoUpload.h"
#include "core/AppDirectories.h"
#include "core/CurrentTime.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/SecureRandom.h"
#include "core/async/Dispatchers.h"
#include "core/async/OffMain.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "support/FakeAccountService.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ManualLoop.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace account::upload::test {

using testing_support::FakeAccountService;

/// The text of a failure a run ended with; "?" for one that carries none.
inline std::string failureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const core::Failure& error) {
        return error.message();
    } catch (...) {
        return "?";
    }
}

/// The status of an AccountError a run ended with; -1 for any other failure.
inline std::int32_t statusOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AccountError& error) {
        return error.status();
    } catch (...) {
        return -1;
    }
}

/// Alice signed in for real against the fake service, which serves the event uploads; uploads
/// run as tasks on a test clock whose wall time is the real one (pruning compares it with the
/// folders' times) and whose waits the test moves through one by one, recording each.
class UploadFixture : public ::testing::Test {
protected:
    static constexpr const char* kRound = "round-7";

    UploadFixture()
    {
        clock.setWallMillis(core::currentTimeMillis());
        fake.addAccount({ account::test::kAlice, "alice@example.com", deriveCredential(u"pw") });
        fake.serveEventUploads();
        // The test's thread is Main, which never waits for a task itself.
        core::runOffMain([&] { service.login("alice@example.com", u"pw"); });
    }

    ~UploadFixture() override
    {
        core::runOffMain([this] { scope.cancelAndJoin(); });
        EXPECT_EQ(escaped.load(), 0) << "a task failed";
    }

    /// A picked photo of `bytes` random bytes in `userId`'s folder, as the picker leaves one.
    std::string picked(std::size_t bytes, const std::string& userId = account::test::kAlice)
    {
        const std::string folder = eventSelectedDirectory(userId);
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + core::randomUuid() + ".jpg";
        const core::Bytes content = core::secureRandomBytes(bytes);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()), bytes);
        return path;
    }

    /// Runs `body` as a task, advancing the clock to each wait it makes until it ends; then the
    /// posts to Main run. Returns its failure, or none.
    template <class Body> std::exception_ptr drive(Body body)
    {
        auto task = scope.async(core::Dispatchers::io(), [body]() mutable {
            body();
            return true;
        });
        while (!task.isCompleted()) {
            if (const auto deadline = clock.awaitNextDeadline(std::chrono::milliseconds(5))) {
                waits.push_back(*deadline - clock.monotonicMillis());
                clock.advanceBy(*deadline - clock.monotonicMillis());
            }
        }
        loop.runUntilIdle();
        std::exception_ptr failure;
        core::runOffMain([&] {
            try {
                (void)task.await();
            } catch (...) {
                failure = std::current_exception();
            }
        });
        return failure;
    }

    /// `body`'s value, computed as a task.
    template <class Body> auto driveValue(Body body)
    {
        std::optional<std::invoke_result_t<Body&>> value;
        const std::exception_ptr failure = drive([&] { value = body(); });
        if (failure) {
            std::rethrow_exception(failure);
        }
        return std::move(*value);
    }

    /// One upload run of `upload` with Alice's request, collecting progress and remote starts.
    std::exception_ptr run(const EventPhotoUpload& upload, const std::vector<std::string>& photos,
        const std::string& note = "note", const std::string& chart = "chart")
    {
        return drive([this, &upload, photos, note, chart] {
            upload.upload(
                kRound, photos, note, chart, asAlice,
                [this](const EventUploadProgress& progress) { seen.push_back(progress); }, [this] { ++remoteStarts; });
        });
    }

    /// The requests to the upload routes so far, as "METHOD path".
    [[nodiscard]] std::vector<std::string> uploadRequests()
    {
        std::vector<std::string> sent;
        for (const auto& incoming : fake.server().requests()) {
            if (incoming.path.starts_with("/v1/me/events/")) {
                sent.push_back(incoming.method + " " + incoming.path);
            }
        }
        return sent;
    }

    testing_support::ScopedDataHome home;
    FakeAccountService fake;
    testing_support::TestClock clock { testing_support::TestClock::defaultWallMillis, 1'000'000 };
    testing_support::ManualLoop loop { clock };
    core::ScopedMainDispatcher installed { loop };
    testing_support::InMemoryKeychainStore keychain;
    std::string marker = (home.root() / "install.marker").string();
    AccountService service { account::test::transportTo(fake), SessionVault(keychain, "test.upload-session-v1", marker),
        keychain, clock };
    std::atomic<int> escaped { 0 };
    core::Scope scope { [this](std::exception_ptr) { ++escaped; }, clock };
    UploadRequest asAlice
        = [this](const std::string& path, const std::string& method, const std::optional<core::json::Value>& body) {
              return service.request(path, method, body, account::test::kAlice);
          };
    std::vector<EventUploadProgress> seen;
    std::vector<std::int64_t> waits;
    int remoteStarts = 0;
};

} // namespace account::upload::test
