/*
 * Verifies a certificate chain with OpenSSL against a store filled from one PEM file, so the
 * system's own anchors play no part here. The Qt certificates cross over as DER, then leaf,
 * intermediates and host name meet in one verification context. A step that cannot be set up ends
 * in false, the same answer as an untrusted chain.
 */
#include "ExtraCaTrust.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace account::ui {

namespace {

using X509Pointer = std::unique_ptr<X509, decltype(&X509_free)>;

X509Pointer fromQt(const QSslCertificate& certificate)
{
    const QByteArray der = certificate.toDer();
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    // d2i_X509 moves the pointer it is given past the parsed bytes, hence the separate `bytes`. It
    // returns null for data it cannot parse, so callers test the result.
    return X509Pointer(d2i_X509(nullptr, &bytes, der.size()), &X509_free);
}

} // namespace

bool chainTrustedByExtraCa(const QList<QSslCertificate>& chain, const QString& host, const std::string& caFile)
{
    // The host must not be empty: OpenSSL takes an empty name as "no name to check", and a chain
    // for any other host would then pass.
    if (chain.isEmpty() || caFile.empty() || host.isEmpty()) {
        return false;
    }
    std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), &X509_STORE_free);
    if (!store || X509_STORE_load_file(store.get(), caFile.c_str()) != 1) {
        return false;
    }
    X509Pointer leaf = fromQt(chain.front());
    // The stack's deleter frees its certificates too, which is why the loop below gives up
    // ownership with release().
    std::unique_ptr<STACK_OF(X509), void (*)(STACK_OF(X509)*)> untrusted(
        sk_X509_new_null(), [](STACK_OF(X509) * stack) { sk_X509_pop_free(stack, X509_free); });
    if (!leaf || !untrusted) {
        return false;
    }
    // Starts at 1 because the leaf is passed on its own. A certificate that does not convert is
    // left out; if the path needed it, verification fails.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (X509* link = fromQt(chain[i]).release()) {
            sk_X509_push(untrusted.get(), link);
        }
    }
    std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(), &X509_STORE_CTX_free);
    // The context only borrows store, leaf and stack. They are declared before it and so destroyed
    // after it.
    if (!context || X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), untrusted.get()) != 1) {
        return false;
    }
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context.get());
    const QByteArray name = host.toUtf8();
    // An address is matched as an address, a name as a host name.
    if (X509_VERIFY_PARAM_set1_ip_asc(parameters, name.constData()) != 1
        && X509_VERIFY_PARAM_set1_host(parameters, name.constData(), static_cast<std::size_t>(name.size())) != 1) {
        return false;
    }
    // Only 1 means verified; 0 and negative error results both count as refusal.
    return X509_verify_cert(context.get()) == 1;
}

} // namespace account::ui
