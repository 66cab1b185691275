/*
 * Builds the failure wordings for each part of the account UI. Each factory returns a FailureTexts
 * with a general text and a `known` function, which maps an exception to its text or to nullopt
 * when it is not an expected one. Tests inside `known` run in order and the first match wins. The
 * app's own failures are told apart by exception type plus exact message, so the throwing code and
 * this one must use the same text constants.
 */
#include "account/ui/AccountFailures.h"

#include "account/AccountError.h"
#include "account/AccountTexts.h"
#include "account/backup/BackupTexts.h"
#include "account/inbox/InboxTexts.h"
#include "account/signin/SignInTexts.h"
#include "account/ui/AccountTexts.h"

#include "core/CoreTexts.h"
#include "core/Failure.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace account::ui {

namespace {

using ::ui::room::FailureTexts;

std::optional<std::string> serviceText(const std::exception& failure)
{
    // Matches types derived from AccountError as well.
    if (const auto* error = dynamic_cast<const AccountError*>(&failure)) {
        return error->message();
    }
    return std::nullopt;
}

// A failure of the app's own, raised with one of `texts` as its whole message.
template <class Kind> bool raisedWith(const std::exception& failure, std::initializer_list<std::string_view> texts)
{
    if (dynamic_cast<const Kind*>(&failure) == nullptr) {
        return false;
    }
    const std::string_view text = failure.what();
    // Compares characters, not pointers, and the entire message: a prefix or suffix added where
    // the failure is raised makes it unrecognised.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Covers the failed clear alone. isKeyringRefusal() matches that failure too, so a caller using
// both has to test this one first.
bool keyringKeptTheSession(const std::exception& failure)
{
    return raisedWith<core::InvalidState>(failure, { core::texts::kKeychainClearFailed });
}

} // namespace

bool isKeyringRefusal(const std::exception& failure)
{
    return raisedWith<core::InvalidState>(failure,
        { core::texts::kKeychainSaveFailed, core::texts::kKeychainReadFailed, core::texts::kKeychainClearFailed });
}

FailureTexts signInFailures()
{
    FailureTexts texts;
    texts.general = AccountTexts::tryAgain().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (std::optional<std::string> text = serviceText(failure)) {
            return text;
        }
        if (isKeyringRefusal(failure)) {
            return AccountTexts::keyringRefused().toStdString();
        }
        // The words equal the general text, but returning them from `known` marks a refused
        // password as expected; nullopt would make it count as an unforeseen failure.
        if (raisedWith<core::InvalidArgument>(failure, { account::texts::kInvalidPassword })) {
            return AccountTexts::tryAgain().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

FailureTexts signOutFailures()
{
    FailureTexts texts;
    texts.general = AccountTexts::signedOutButStored().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        // Also the same words as the general text; the match only separates the expected keyring
        // failure from others.
        if (keyringKeptTheSession(failure)) {
            return AccountTexts::signedOutButStored().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

FailureTexts accountSafetyFailures()
{
    FailureTexts texts;
    texts.general = AccountTexts::tryAgain().toStdString();
    texts.known = [](const std::exception& failure) -> std::optional<std::string> {
        if (std::optional<std::string> text = serviceText(failure)) {
            return text;
        }
        // Must stay ahead of isKeyringRefusal(): a failed clear satisfies both, and in the other
        // order the user would read that the session could not be saved instead of that the
        // sign-out left a copy.
        if (keyringKeptTheSession(failure)) {
            return AccountTexts::signedOutButStored().toStdString();
        }
        if (isKeyringRefusal(failure)) {
            return AccountTexts::keyringRefused().toStdString();
        }
        // The credential's, the data export's and the cloud backup's texts for what they refuse.
        if (raisedWith<core::InvalidArgument>(failure,
                { account::texts::kInvalidPassword, signin::texts::kExportChanging, signin::texts::kExportTooLarge,
                    backup::texts::kCloudChanged, backup::texts::kTooManyEntries, backup::texts::kDigestMismatch })
            || raisedWith<core::InvalidState>(
                failure, { backup::texts::kBadEncoding, inbox::texts::CACHE_NOT_CLEARED })) {
            // The message equals one of the listed constants, so it can be shown as it is.
            return std::string(failure.what());
        }
        // The export's archive could not be written to the private caches folder: the disk's
        // fault, not the app's.
        if (dynamic_cast<const core::IoError*>(&failure) != nullptr) {
            return AccountTexts::tryAgain().toStdString();
        }
        return std::nullopt;
    };
    return texts;
}

FailureTexts noticeFailures()
{
    FailureTexts texts;
    texts.general = AccountTexts::noticesUnavailable().toStdString();
    // A plain function serves here since only the service's own text is expected; other failures
    // yield nullopt.
    texts.known = &serviceText;
    return texts;
}

} // namespace account::ui
