#include "core/TrustStore.h"

#include "core/HttpTransportFailure.h"
#include "core/TrustAnchors.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

namespace core::detail {

namespace {

struct StoreRelease {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
struct EasyHandleRelease {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

using StorePtr = std::unique_ptr<X509_STORE, StoreRelease>;

// The bundle file libcurl was built to read, else its directory. The bundle is the one to read when
// both exist: it holds what the directory does, in one file.
void loadSystemAnchors(X509_STORE* store)
{
    const std::unique_ptr<CURL, EasyHandleRelease> easy(curl_easy_init());
    if (!easy) {
        throw HttpTransportFailure(CURLE_FAILED_INIT, curl_easy_strerror(CURLE_FAILED_INIT));
    }
    const char* file = nullptr;
    const char* directory = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_CAINFO, &file);
    curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &directory);
    const auto named
        = [](const char* text) { return text != nullptr ? std::optional<std::string>(text) : std::nullopt; };
    loadTrustAnchors(store, named(file), named(directory));
}

StorePtr loadStore(const std::optional<std::string>& extraCaFile)
{
    StorePtr store(X509_STORE_new());
    if (!store) {
        throw std::bad_alloc();
    }
    loadSystemAnchors(store.get());
    if (extraCaFile) {
        loadTrustAnchors(store.get(), extraCaFile, std::nullopt);
    }
    // What libcurl sets on a store it fills itself, so that chains are judged as they were before.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
    return store;
}

struct Registry {
    std::mutex mutex;
    std::map<std::optional<std::string>, std::unique_ptr<const TrustStore>> stores;
};

} // namespace

const TrustStore& TrustStore::of(const std::optional<std::string>& extraCaFile)
{
    // Never destroyed: an exchange still running on a worker thread while the process exits keeps
    // its anchors.
    static Registry& registry = *new Registry;
    const std::scoped_lock lock(registry.mutex);
    const auto found = registry.stores.find(extraCaFile);
    if (found != registry.stores.end()) {
        return *found->second;
    }
    // The allocation comes before the load, so neither can leak the other.
    std::unique_ptr<const TrustStore> loaded(new TrustStore(loadStore(extraCaFile).release()));
    return *registry.stores.emplace(extraCaFile, std::move(loaded)).first->second;
}

TrustStore::~TrustStore()
{
    X509_STORE_free(store_);
}

bool TrustStore::verifyPeersOf(SSL_CTX* context) const
{
    // As the verify store rather than the context's own: libcurl fills the context's store lazily,
    // during the handshake, and must never write into one that other connections read.
    return SSL_CTX_set1_verify_cert_store(context, store_) == 1;
}

} // namespace core::detail
