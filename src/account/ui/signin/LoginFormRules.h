#pragma once

#include <QString>

namespace account::ui {

/// The sign-in form's rules: what a field keeps of its input, when the e-mail counts as valid,
/// and the screen's texts per mode and step. Pure functions of the form's values.
namespace login {

/// The first 254 UTF-16 units.
[[nodiscard]] QString keepEmail(const QString& input);
/// Only the digits "0"-"9", in order, then the first six of them.
[[nodiscard]] QString keepCode(const QString& input);
/// The first 128 UTF-16 units; a cut may split a surrogate pair, which the credential refuses.
[[nodiscard]] QString keepPassword(const QString& input);
/// The trimmed address matches "^[^\s@]+@[^\s@]+\.[^\s@]+$" as a whole.
[[nodiscard]] bool emailValid(const QString& email);
/// Empty or white space only.
[[nodiscard]] bool blank(const QString& text);
/// The address without white space at either end.
[[nodiscard]] QString trimmedEmail(const QString& email);

/// 0 "login", 1 "register", 2 "reset", 3 any password-setting step.
[[nodiscard]] int sceneRank(const QString& mode, bool setting);
[[nodiscard]] QString title(const QString& mode, bool setting);
[[nodiscard]] QString subtitle(const QString& mode);
[[nodiscard]] QString submitLabel(const QString& mode, bool setting, bool busy);
/// "发送验证码", or the seconds left followed by "s".
[[nodiscard]] QString codeButtonLabel(int cooldown);

} // namespace login

} // namespace account::ui
