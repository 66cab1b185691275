#include "core/NetworkFailure.h"

#include "core/HttpTimeout.h"
#include "core/HttpTransportFailure.h"

#include <curl/curl.h>

namespace core {

namespace {

// The one table from libcurl results to kinds. Time-outs never get here: the client turns them
// into HttpTimeout. A refused cleartext address counts as SSL, as the platform's transport
// security rule does.
NetworkFailure kindOfCurlCode(int code) noexcept
{
    switch (static_cast<CURLcode>(code)) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return NetworkFailure::HOST;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return NetworkFailure::SSL;
    default:
        return NetworkFailure::IO;
    }
}

} // namespace

NetworkFailure networkFailure(const std::exception& failure) noexcept
{
    if (dynamic_cast<const HttpTimeout*>(&failure) != nullptr) {
        return NetworkFailure::TIMEOUT;
    }
    if (const auto* transport = dynamic_cast<const HttpTransportFailure*>(&failure)) {
        return kindOfCurlCode(transport->code());
    }
    if (dynamic_cast<const IoError*>(&failure) != nullptr) {
        return NetworkFailure::IO;
    }
    return NetworkFailure::OTHER;
}

NetworkFailure networkFailure(const std::exception_ptr& failure) noexcept
{
    if (!failure) {
        return NetworkFailure::OTHER;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& caught) {
        return networkFailure(caught);
    } catch (...) {
        return NetworkFailure::OTHER;
    }
}

} // namespace core
