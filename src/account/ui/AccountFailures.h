#pragma once

#include "ui/room/FailureTexts.h"

#include <exception>

namespace account::ui {

/// The desktop's keyring refused to save or read a secret: a fault of the system around the app,
/// which the app's handler hears of too.
[[nodiscard]] bool isKeyringRefusal(const std::exception& failure);

/// How each part of the account UI words its failures. Each names the failures it expects, with
/// their own texts (the account service's, which it words for users, and the app's own Chinese
/// texts); anything else shows the part's general text and goes to the app's handler.

/// The sign-in screen: the service's text; the keyring's refusal; "操作未完成，请重试" for a
/// password the credential refuses and for everything else.
[[nodiscard]] ::ui::room::FailureTexts signInFailures();

/// A sign-out, from the account panel or the account root. Signing out always ends the session
/// here, so a failure only means that the keyring still holds its copy.
[[nodiscard]] ::ui::room::FailureTexts signOutFailures();

/// The account security page: the service's text, the texts of the credential, the inbox cache,
/// the keyring and the data export, and a sign-out that left the keyring's copy.
[[nodiscard]] ::ui::room::FailureTexts accountSafetyFailures();

/// The notice archive: the service's text, else "公告暂不可用，请重试".
[[nodiscard]] ::ui::room::FailureTexts noticeFailures();

} // namespace account::ui
