#pragma once

#include "account/SessionFixture.h"

#include "account/Credential.h"
#include "account/backup/BackupRemote.h"

#include "core/async/Cancelled.h"
#include "core/json/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace account::signin::test {

/// A signed-in account service over the fake, and a backup client whose calls go through it for
/// that account, the way the export and the backup worker build theirs.
class BackupFixture : public account::test::SessionFixture {
protected:
    void SetUp() override
    {
        fake.addAccount({ account::test::kAlice, "alice@example.com", deriveCredential(u"correct horse") });
        callers.run([&] {
            service.login("alice@example.com", u"correct horse");
            return true;
        });
    }

    [[nodiscard]] backup::BackupRemote remote()
    {
        return backup::BackupRemote(
            [this](std::string_view path, std::string_view method, const std::optional<core::json::Value>& body) {
                return service.request(path, method, body, account::test::kAlice);
            });
    }

    /// The text of the failure `body` ends with on a worker; fails the test when it returns.
    template <class Body> std::string failureOf(Body body)
    {
        try {
            callers.run([&] {
                body();
                return true;
            });
        } catch (const core::Cancelled& cancelled) {
            return "cancelled: " + cancelled.message();
        } catch (const std::exception& failure) {
            return failure.what();
        }
        ADD_FAILURE() << "no failure";
        return {};
    }
};

} // namespace account::signin::test
