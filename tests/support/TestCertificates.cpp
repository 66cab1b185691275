#include "support/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertificatePtr = std::unique_ptr<X509, decltype(&X509_free)>;
using BioPtr = std::unique_ptr<BIO, decltype(&BIO_free)>;
using BignumPtr = std::unique_ptr<BIGNUM, decltype(&BN_free)>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)>;

constexpr long kOneHour = 60L * 60L;
constexpr long kOneWeek = 7L * 24L * kOneHour;

void ensure(bool ok, const char* step)
{
    if (ok) {
        return;
    }
    char reason[256] = "";
    ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
    throw std::runtime_error(std::string("test certificates: ") + step + " failed: " + reason);
}

// P-256 keys take a millisecond where RSA keys take tens; every TLS stack we test with accepts them.
KeyPtr newKey()
{
    KeyPtr key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    ensure(key != nullptr, "key generation");
    return key;
}

void setRandomSerial(X509* certificate)
{
    BignumPtr serial(BN_new(), &BN_free);
    ensure(serial != nullptr && BN_rand(serial.get(), 63, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) == 1, "serial");
    ensure(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) != nullptr, "serial");
}

/// The signer of a certificate; a self-signed certificate has none.
struct Issuer {
    X509* certificate;
    EVP_PKEY* key;
};

CertificatePtr issue(EVP_PKEY* subjectKey, const char* commonName, const Issuer* issuer,
    const std::vector<std::pair<int, const char*>>& extensions)
{
    CertificatePtr certificate(X509_new(), &X509_free);
    X509* cert = certificate.get();
    ensure(cert != nullptr && X509_set_version(cert, X509_VERSION_3) == 1, "certificate version");
    setRandomSerial(cert);
    // Backdated a little so that clock skew between this process and a client never matters.
    ensure(X509_gmtime_adj(X509_getm_notBefore(cert), -kOneHour) != nullptr, "validity");
    ensure(X509_gmtime_adj(X509_getm_notAfter(cert), kOneWeek) != nullptr, "validity");
    ensure(X509_set_pubkey(cert, subjectKey) == 1, "public key");

    X509_NAME* subject = X509_get_subject_name(cert);
    ensure(X509_NAME_add_entry_by_txt(
               subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0)
            == 1,
        "subject");
    X509* signer = issuer != nullptr ? issuer->certificate : cert;
    ensure(X509_set_issuer_name(cert, X509_get_subject_name(signer)) == 1, "issuer");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, signer, cert, nullptr, nullptr, 0);
    for (const auto& [nid, value] : extensions) {
        ExtensionPtr extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value), &X509_EXTENSION_free);
        ensure(extension != nullptr && X509_add_ext(cert, extension.get(), -1) == 1, "extension");
    }

    EVP_PKEY* signingKey = issuer != nullptr ? issuer->key : subjectKey;
    ensure(X509_sign(cert, signingKey, EVP_sha256()) > 0, "signature");
    return certificate;
}

CertificatePtr issueAuthority(EVP_PKEY* key, const char* commonName)
{
    return issue(key, commonName, nullptr,
        { { NID_basic_constraints, "critical,CA:TRUE" }, { NID_key_usage, "critical,keyCertSign,cRLSign" },
            { NID_subject_key_identifier, "hash" } });
}

CertificatePtr issueServer(EVP_PKEY* key, const char* commonName, const char* subjectAltName, const Issuer& issuer)
{
    return issue(key, commonName, &issuer,
        { { NID_basic_constraints, "critical,CA:FALSE" }, { NID_key_usage, "critical,digitalSignature" },
            { NID_ext_key_usage, "serverAuth" }, { NID_subject_alt_name, subjectAltName },
            { NID_subject_key_identifier, "hash" }, { NID_authority_key_identifier, "keyid:always" } });
}

BioPtr openForWriting(const std::filesystem::path& file)
{
    BioPtr bio(BIO_new_file(file.c_str(), "w"), &BIO_free);
    ensure(bio != nullptr, "opening a PEM file");
    return bio;
}

void writeCertificate(const std::filesystem::path& file, X509* certificate)
{
    const BioPtr bio = openForWriting(file);
    ensure(PEM_write_bio_X509(bio.get(), certificate) == 1, "writing a certificate");
}

void writeKey(const std::filesystem::path& file, EVP_PKEY* key)
{
    const BioPtr bio = openForWriting(file);
    ensure(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "writing a key");
}

PemPair writePair(const std::filesystem::path& directory, const char* stem, X509* certificate, EVP_PKEY* key)
{
    PemPair pair { directory / (std::string(stem) + "-cert.pem"), directory / (std::string(stem) + "-key.pem") };
    writeCertificate(pair.certificate, certificate);
    writeKey(pair.privateKey, key);
    return pair;
}

constexpr const char* kLoopbackNames = "DNS:localhost,IP:127.0.0.1";

} // namespace

const TestCertificates& TestCertificates::shared()
{
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates()
{
    const KeyPtr caKey = newKey();
    const CertificatePtr ca = issueAuthority(caKey.get(), "Scorvane Test CA");
    const Issuer trusted { ca.get(), caKey.get() };
    caFile_ = directory_ / "ca-cert.pem";
    writeCertificate(caFile_, ca.get());

    const KeyPtr serverKey = newKey();
    const CertificatePtr server = issueServer(serverKey.get(), "localhost", kLoopbackNames, trusted);
    server_ = writePair(directory_.path(), "server", server.get(), serverKey.get());

    const KeyPtr wrongHostKey = newKey();
    const CertificatePtr wrongHost
        = issueServer(wrongHostKey.get(), "wrong-host.invalid", "DNS:wrong-host.invalid", trusted);
    wrongHostServer_ = writePair(directory_.path(), "wrong-host", wrongHost.get(), wrongHostKey.get());

    const KeyPtr strangerCaKey = newKey();
    const CertificatePtr strangerCa = issueAuthority(strangerCaKey.get(), "Scorvane Untrusted CA");
    const Issuer stranger { strangerCa.get(), strangerCaKey.get() };
    const KeyPtr untrustedKey = newKey();
    const CertificatePtr untrusted = issueServer(untrustedKey.get(), "localhost", kLoopbackNames, stranger);
    untrustedServer_ = writePair(directory_.path(), "untrusted", untrusted.get(), untrustedKey.get());
}

} // namespace testing_support
