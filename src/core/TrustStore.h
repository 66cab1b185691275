#pragma once

#include <openssl/types.h>

#include <optional>
#include <string>

namespace core::detail {

/// The anchors a TLS peer is verified against: the system's, found where libcurl looks for them,
/// plus an optional PEM file of further ones. Parsing the system bundle costs far more than the rest
/// of a connection's set-up, so each distinct set is loaded once per process, on first use, all of
/// it at once (loadTrustAnchors), and then shared read-only by every connection that verifies with it.
class TrustStore {
public:
    /// The store of the system's anchors plus those in `extraCaFile`, when given: loaded on the
    /// first call for that file (thread-safe), the same object on every later one. Throws
    /// HttpTransportFailure (a bad CA file) when an anchor file cannot be read; nothing is kept
    /// then, so the next call reads again.
    [[nodiscard]] static const TrustStore& of(const std::optional<std::string>& extraCaFile);

    ~TrustStore();
    TrustStore(const TrustStore&) = delete;
    TrustStore& operator=(const TrustStore&) = delete;

    /// Makes `context` verify its peers against these anchors, whatever its own store holds; false
    /// when OpenSSL refuses.
    [[nodiscard]] bool verifyPeersOf(SSL_CTX* context) const;

private:
    /// Takes ownership of `store`.
    explicit TrustStore(X509_STORE* store)
        : store_(store)
    {
    }

    X509_STORE* store_;
};

} // namespace core::detail
