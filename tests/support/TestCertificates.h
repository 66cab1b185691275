#pragma once

#include "support/TempDir.h"

#include <filesystem>

namespace testing_support {

/// A certificate and its private key, each a PEM file.
struct PemPair {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

/// Throw-away TLS material made once per test process: a test CA that clients are told to trust, a
/// server certificate of it for "localhost" and 127.0.0.1, one of it for another host, and a server
/// certificate for "localhost" and 127.0.0.1 issued by a second CA that nothing trusts.
class TestCertificates {
public:
    /// The process's certificates, generated on first use (thread-safe).
    [[nodiscard]] static const TestCertificates& shared();

    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    /// PEM of the test CA: what an HTTP client under test is given as its trust anchor.
    [[nodiscard]] const std::filesystem::path& caFile() const { return caFile_; }
    /// Signed by the test CA for "localhost" and 127.0.0.1: verification succeeds.
    [[nodiscard]] const PemPair& server() const { return server_; }
    /// Signed by the test CA for another host only: verification fails on the name.
    [[nodiscard]] const PemPair& wrongHostServer() const { return wrongHostServer_; }
    /// Signed by an untrusted CA for "localhost" and 127.0.0.1: verification fails on the issuer.
    [[nodiscard]] const PemPair& untrustedServer() const { return untrustedServer_; }

private:
    TestCertificates();

    TempDir directory_;
    std::filesystem::path caFile_;
    PemPair server_;
    PemPair wrongHostServer_;
    PemPair untrustedServer_;
};

} // namespace testing_support
