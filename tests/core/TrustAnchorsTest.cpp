#include "core/TrustAnchors.h"

#include "core/HttpTransportFailure.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

#include <gtest/gtest.h>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace core::detail {
namespace {

using testing_support::TempDir;
using testing_support::TestCertificates;

struct StoreRelease {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
using StorePtr = std::unique_ptr<X509_STORE, StoreRelease>;

/// Whether `store` alone vouches for the test server's certificate.
bool verifiesTestServer(X509_STORE* store)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> file(
        std::fopen(TestCertificates::shared().server().certificate.c_str(), "r"), &std::fclose);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(
        PEM_read_X509(file.get(), nullptr, nullptr, nullptr), &X509_free);
    const std::unique_ptr<X509_STORE_CTX, void (*)(X509_STORE_CTX*)> context(
        X509_STORE_CTX_new(), &X509_STORE_CTX_free);
    if (!certificate || !context || X509_STORE_CTX_init(context.get(), store, certificate.get(), nullptr) != 1) {
        throw std::runtime_error("cannot set up the verification");
    }
    return X509_verify_cert(context.get()) == 1;
}

// Handshakes share one store; one that reads certificates from a directory while they run writes
// into it under them. Everything is read at load time instead, so the files may go afterwards.
TEST(TrustAnchors, ADirectoryIsReadWholeWhenLoaded)
{
    TempDir directory;
    std::filesystem::copy_file(TestCertificates::shared().caFile(), directory / "test-ca.pem");
    std::ofstream(directory / "README") << "not a certificate";
    const StorePtr store(X509_STORE_new());
    loadTrustAnchors(store.get(), std::nullopt, directory.path().string());

    std::filesystem::remove_all(directory.path());
    EXPECT_TRUE(verifiesTestServer(store.get()));
}

TEST(TrustAnchors, ABundleIsReadWhenLoaded)
{
    TempDir directory;
    const std::filesystem::path bundle = directory / "bundle.pem";
    std::filesystem::copy_file(TestCertificates::shared().caFile(), bundle);
    const StorePtr store(X509_STORE_new());
    loadTrustAnchors(store.get(), bundle.string(), std::nullopt);

    std::filesystem::remove(bundle);
    EXPECT_TRUE(verifiesTestServer(store.get()));
}

TEST(TrustAnchors, NoAnchorsAtAllIsABadCaFile)
{
    TempDir directory;
    std::ofstream(directory / "README") << "not a certificate";
    const std::optional<std::string> missing = (directory / "missing.pem").string();
    const std::optional<std::string> noneInside = directory.path().string();
    for (const auto& [bundle, folder] : { std::pair { missing, std::optional<std::string>() },
             std::pair { std::optional<std::string>(), noneInside } }) {
        const StorePtr store(X509_STORE_new());
        EXPECT_THROW(loadTrustAnchors(store.get(), bundle, folder), HttpTransportFailure);
    }
}

} // namespace
} // namespace core::detail
