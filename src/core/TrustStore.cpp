#include "core/TrustStore.h"

#include "core/HttpTransportFailure.h"

#include <curl/curl.h>
#include <openssl/err.h>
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
struct EasyRelease {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

using StorePtr = std::unique_ptr<X509_STORE, StoreRelease>;

[[noreturn]] void throwBadCaFile()
{
    // A failed load leaves its reasons on this thread's queue, where a later handshake would find them.
    ERR_clear_error();
    throw HttpTransportFailure(CURLE_SSL_CACERT_BADFILE, curl_easy_strerror(CURLE_SSL_CACERT_BADFILE));
}

// The bundle file and directory libcurl was built to read; without either, OpenSSL's own defaults.
void loadSystemAnchors(X509_STORE* store)
{
    const std::unique_ptr<CURL, EasyRelease> easy(curl_easy_init());
    if (!easy) {
        throw HttpTransportFailure(CURLE_FAILED_INIT, curl_easy_strerror(CURLE_FAILED_INIT));
    }
    const char* file = nullptr;
    const char* directory = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_CAINFO, &file);
    curl_easy_getinfo(easy.get(), CURLINFO_CAPATH, &directory);
    bool loaded = true;
    if (file == nullptr && directory == nullptr) {
        loaded = X509_STORE_set_default_paths(store) == 1;
    }
    if (file != nullptr) {
        loaded = X509_STORE_load_file(store, file) == 1;
    }
    if (directory != nullptr) {
        // Only names the directory: its certificates are read when a chain asks for one.
        loaded = loaded && X509_STORE_load_path(store, directory) == 1;
    }
    if (!loaded) {
        throwBadCaFile();
    }
}

StorePtr loadStore(const std::optional<std::string>& extraCaFile)
{
    StorePtr store(X509_STORE_new());
    if (!store) {
        throw std::bad_alloc();
    }
    loadSystemAnchors(store.get());
    if (extraCaFile && X509_STORE_load_file(store.get(), extraCaFile->c_str()) != 1) {
        throwBadCaFile();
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
