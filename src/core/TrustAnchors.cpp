#include "core/TrustAnchors.h"

#include "core/HttpTransportFailure.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <filesystem>
#include <system_error>

namespace core::detail {

namespace {

[[noreturn]] void throwBadCaFile()
{
    // A failed load leaves its reasons on this thread's queue, where a later handshake would find them.
    ERR_clear_error();
    throw HttpTransportFailure(CURLE_SSL_CACERT_BADFILE, curl_easy_strerror(CURLE_SSL_CACERT_BADFILE));
}

// A directory of anchors also holds other files (hash links to the same certificates, revocation
// lists, notes): each is read for what it holds and a file without certificates is passed over.
void loadDirectory(X509_STORE* store, const std::string& directory)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) {
            static_cast<void>(X509_STORE_load_file(store, entry.path().c_str()));
        }
    }
    ERR_clear_error();
}

bool holdsAnchors(X509_STORE* store)
{
    const STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store);
    return objects != nullptr && sk_X509_OBJECT_num(objects) > 0;
}

} // namespace

void loadTrustAnchors(
    X509_STORE* store, const std::optional<std::string>& bundle, const std::optional<std::string>& directory)
{
    if (bundle) {
        if (X509_STORE_load_file(store, bundle->c_str()) != 1) {
            throwBadCaFile();
        }
        return;
    }
    if (directory) {
        loadDirectory(store, *directory);
    } else {
        static_cast<void>(X509_STORE_load_file(store, X509_get_default_cert_file()));
        loadDirectory(store, X509_get_default_cert_dir());
        ERR_clear_error();
    }
    if (!holdsAnchors(store)) {
        throwBadCaFile();
    }
}

} // namespace core::detail
