/*
 * Chooses the text shown for a failed refresh by testing the exception from the most specific kind
 * to the most general.
 */
#include "djmax/data/RefreshFailure.h"

#include "djmax/data/DataTexts.h"

#include "djmax/data/ArchiveException.h"

#include "core/Failure.h"
#include "core/NetworkFailure.h"

namespace djmax {

std::string refreshFailureText(const std::exception& failure)
{
    // Tested first because such an exception already carries a text meant for the user, which the
    // broader tests would replace.
    if (const auto* archive = dynamic_cast<const ArchiveException*>(&failure)) {
        return archive->message();
    }
    // JSON decoding failures are argument failures too.
    if (dynamic_cast<const core::InvalidArgument*>(&failure) != nullptr) {
        return std::string(texts::kRefreshIncompatible);
    }
    switch (core::networkFailure(failure)) {
    case core::NetworkFailure::HOST:
        return std::string(texts::kArchiveUnreachable);
    case core::NetworkFailure::TIMEOUT:
        return std::string(texts::kArchiveTimedOut);
    case core::NetworkFailure::SSL:
        return std::string(texts::kSecureConnectionFailed);
    case core::NetworkFailure::IO:
        return std::string(texts::kNetworkFailed);
    // Leaves the switch for the general text below, so an unrecognised failure still gets an
    // answer.
    case core::NetworkFailure::OTHER:
        break;
    }
    return std::string(texts::kRefreshFailed);
}

} // namespace djmax
