#include "core/ServiceOrigin.h"

#include "core/Failure.h"
#include "core/HttpClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace core {
namespace {

/// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value)
        : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedVariable()
    {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(ServiceOrigin, TheBuiltInOriginHoldsUnlessTheVariableNamesAnother)
{
    ::unsetenv("SCORVANE_DEMO_ORIGIN");
    EXPECT_EQ(serviceOrigin("DEMO", "https://built.example"), "https://built.example");
    {
        ScopedVariable empty("SCORVANE_DEMO_ORIGIN", "");
        EXPECT_EQ(serviceOrigin("DEMO", "https://built.example"), "https://built.example");
    }
    ScopedVariable set("SCORVANE_DEMO_ORIGIN", "https://127.0.0.1:4443");
    EXPECT_EQ(serviceOrigin("DEMO", "https://built.example"), "https://127.0.0.1:4443");
}

TEST(ServiceOrigin, OnlyHttpsOriginsAreAccepted)
{
    for (const char* good : { "https://127.0.0.1:4443", "https://account.example", "https://[::1]:8443" }) {
        EXPECT_TRUE(isHttpsOrigin(good)) << good;
    }
    for (const char* bad : { "http://127.0.0.1:4443", "https://", "https://host/", "https://host/v1", "https://host?x",
             "https://user@host", "https://host#f", "ftp://host", "https://ho st", "127.0.0.1:4443" }) {
        EXPECT_FALSE(isHttpsOrigin(bad)) << bad;
        ScopedVariable set("SCORVANE_DEMO_ORIGIN", bad);
        EXPECT_THROW(static_cast<void>(serviceOrigin("DEMO", "https://built.example")), InvalidArgument) << bad;
    }
}

TEST(ServiceOrigin, TheExtraCaFileComesFromTheEnvironmentOnlyWhenSet)
{
    ::unsetenv("SCORVANE_EXTRA_CA_FILE");
    EXPECT_EQ(extraCaFileFromEnvironment(), std::nullopt);
    ScopedVariable set("SCORVANE_EXTRA_CA_FILE", "/tmp/ca.pem");
    EXPECT_EQ(extraCaFileFromEnvironment(), "/tmp/ca.pem");
    EXPECT_EQ(platformHttpClient().config().extraCaFile, "/tmp/ca.pem");
    EXPECT_EQ(
        platformHttpClient([](HttpClientConfig& config) { config.extraCaFile = "/own.pem"; }).config().extraCaFile,
        "/own.pem");
}

} // namespace
} // namespace core
