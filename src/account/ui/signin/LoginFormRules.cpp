/*
 * Computes what the sign-in form keeps, accepts and displays, from its arguments alone and without
 * state. The keep functions cut raw input to size, while emailValid() judges the trimmed address.
 * The remaining functions pick a rank or text from mode and step, where a mode they do not know
 * falls through to a default branch instead of failing.
 */
#include "LoginFormRules.h"

#include "account/ui/signin/SignInTexts.h"

#include "core/text/Whitespace.h"

#include <QList>

namespace account::ui::login {

namespace {

bool isSpace(char32_t codePoint)
{
    return core::text::isWhitespace(codePoint);
}

// No white space (by the one set the app uses) and no "@" among `text`'s code points.
bool plainRun(QStringView text)
{
    if (text.isEmpty()) {
        return false;
    }
    // Goes by code points, so a surrogate pair is judged as one character and not as two halves.
    for (const char32_t codePoint : text.toUcs4()) {
        if (codePoint == U'@' || isSpace(codePoint)) {
            return false;
        }
    }
    return true;
}

} // namespace

QString keepEmail(const QString& input)
{
    return input.left(254);
}

QString keepCode(const QString& input)
{
    QString digits;
    for (const QChar c : input) {
        // Filtering comes before the limit of six: "12a 34-5678" gives "123456". The range is
        // ASCII, so digits of other scripts are dropped.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < 6) {
            digits.append(c);
        }
    }
    return digits;
}

QString keepPassword(const QString& input)
{
    return input.left(128);
}

QString trimmedEmail(const QString& email)
{
    const QByteArray utf8 = email.toUtf8();
    // `trimmed` points into `utf8`, which therefore has to live until fromUtf8 has copied the
    // text.
    const std::string_view trimmed
        = core::text::trim(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QString::fromUtf8(trimmed.data(), static_cast<qsizetype>(trimmed.size()));
}

bool blank(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return core::text::isBlank(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool emailValid(const QString& email)
{
    const QString address = trimmedEmail(email);
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // Covers both a missing "@" (-1) and an empty part before it (0).
    if (at <= 0 || !plainRun(QStringView(address).left(at))) {
        return false;
    }
    // Splitting at the first "@" leaves a second one in the domain, where plainRun refuses it. The
    // last test drops the domain's first and last unit and looks for a dot in between: "a.b"
    // leaves "." and passes, ".ab" leaves "a" and "ab." leaves "b", so both fail.
    const QStringView domain = QStringView(address).mid(at + 1);
    if (!plainRun(domain)) {
        return false;
    }
    // Some "." with at least one character on each side.
    return domain.size() >= 3 && domain.mid(1, domain.size() - 2).contains(QLatin1Char('.'));
}

int sceneRank(const QString& mode, bool setting)
{
    // The step outweighs the mode: register and reset share rank 3 once a password is being set.
    if (setting) {
        return 3;
    }
    if (mode == QStringLiteral("reset")) {
        return 2;
    }
    return mode == QStringLiteral("register") ? 1 : 0;
}

QString title(const QString& mode, bool setting)
{
    if (mode == QStringLiteral("register")) {
        return setting ? SignInTexts::setPassword() : SignInTexts::createAccount();
    }
    if (mode == QStringLiteral("reset")) {
        return setting ? SignInTexts::setNewPassword() : SignInTexts::findPassword();
    }
    return SignInTexts::welcomeBack();
}

QString subtitle(const QString& mode)
{
    if (mode == QStringLiteral("register")) {
        return SignInTexts::registerSubtitle();
    }
    if (mode == QStringLiteral("reset")) {
        return SignInTexts::resetSubtitle();
    }
    return SignInTexts::signInSubtitle();
}

QString submitLabel(const QString& mode, bool setting, bool busy)
{
    // Busy comes first, so the waiting text replaces the label in every mode and step.
    if (busy) {
        return SignInTexts::pleaseWait();
    }
    if (mode == QStringLiteral("login")) {
        return SignInTexts::signIn();
    }
    if (!setting) {
        return SignInTexts::verifyEmail();
    }
    // Reached only in the password-setting step, since the step before it has returned above.
    return mode == QStringLiteral("register") ? SignInTexts::registerAndSignIn() : SignInTexts::setNewPassword();
}

QString codeButtonLabel(int cooldown)
{
    // A cooldown of 42 reads "42s"; zero or less brings back the text for sending.
    return cooldown > 0 ? QString::number(cooldown) + QLatin1Char('s') : SignInTexts::sendCode();
}

} // namespace account::ui::login
