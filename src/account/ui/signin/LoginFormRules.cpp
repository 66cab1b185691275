#include "LoginFormRules.h"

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
    if (at <= 0 || !plainRun(QStringView(address).left(at))) {
        return false;
    }
    const QStringView domain = QStringView(address).mid(at + 1);
    if (!plainRun(domain)) {
        return false;
    }
    // Some "." with at least one character on each side.
    return domain.size() >= 3 && domain.mid(1, domain.size() - 2).contains(QLatin1Char('.'));
}

int sceneRank(const QString& mode, bool setting)
{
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
        return setting ? QStringLiteral("设置密码") : QStringLiteral("创建你的账号");
    }
    if (mode == QStringLiteral("reset")) {
        return setting ? QStringLiteral("设置新密码") : QStringLiteral("找回密码");
    }
    return QStringLiteral("欢迎回来");
}

QString subtitle(const QString& mode)
{
    if (mode == QStringLiteral("register")) {
        return QStringLiteral("一个账号，连接你的音游世界。");
    }
    if (mode == QStringLiteral("reset")) {
        return QStringLiteral("验证你的邮箱，安全恢复访问。");
    }
    return QStringLiteral("登录后同步记录，并连接 osu! 账号。");
}

QString submitLabel(const QString& mode, bool setting, bool busy)
{
    if (busy) {
        return QStringLiteral("请稍候");
    }
    if (mode == QStringLiteral("login")) {
        return QStringLiteral("登录");
    }
    if (!setting) {
        return QStringLiteral("验证邮箱");
    }
    return mode == QStringLiteral("register") ? QStringLiteral("完成注册并登录") : QStringLiteral("设置新密码");
}

QString codeButtonLabel(int cooldown)
{
    return cooldown > 0 ? QString::number(cooldown) + QLatin1Char('s') : QStringLiteral("发送验证码");
}

} // namespace account::ui::login
