#include "account/ui/personal/IdentityStatus.h"

#include "account/ui/personal/PersonalTexts.h"

#include "core/text/Whitespace.h"

#include <QVariantMap>

namespace account::ui::personal {

IdentityStatusLines identityStatusLines(
    std::string_view nickname, std::string_view method, const std::optional<std::string>& demoNote)
{
    IdentityStatusLines status;
    if (demoNote) {
        status.set = true;
        status.lines = { { PersonalTexts::demoMode().toStdString(), false }, { *demoNote, true } };
        return status;
    }
    const bool named = !core::text::isBlank(nickname);
    const bool token = method == "token";
    status.set = named || token;
    if (named) {
        status.lines.push_back(
            { PersonalTexts::filledIn(QString::fromUtf8(nickname.data(), static_cast<qsizetype>(nickname.size())))
                    .toStdString(),
                false });
    }
    if (token) {
        status.lines.push_back({ PersonalTexts::tokenKept().toStdString(), true });
    }
    if (!status.set) {
        status.lines
            = { { PersonalTexts::notBound().toStdString(), false }, { PersonalTexts::bindHint().toStdString(), true } };
    }
    return status;
}

IdentityStatusModel::IdentityStatusModel(QObject* parent)
    : QObject(parent)
{
}

void IdentityStatusModel::setNickname(const QString& nickname)
{
    if (nickname != nickname_) {
        nickname_ = nickname;
        Q_EMIT changed();
    }
}

void IdentityStatusModel::setMethod(const QString& method)
{
    if (method != method_) {
        method_ = method;
        Q_EMIT changed();
    }
}

void IdentityStatusModel::setDemoNote(const QString& note)
{
    if (note != demoNote_) {
        demoNote_ = note;
        Q_EMIT changed();
    }
}

IdentityStatusLines IdentityStatusModel::current() const
{
    return identityStatusLines(nickname_.toStdString(), method_.toStdString(),
        demoNote_.isEmpty() ? std::nullopt : std::optional<std::string>(demoNote_.toStdString()));
}

bool IdentityStatusModel::set() const
{
    return current().set;
}

QVariantList IdentityStatusModel::lines() const
{
    QVariantList lines;
    for (const StatusLine& line : current().lines) {
        QVariantMap entry;
        entry.insert(QStringLiteral("text"), QString::fromStdString(line.text));
        entry.insert(QStringLiteral("note"), line.note);
        lines.append(entry);
    }
    return lines;
}

} // namespace account::ui::personal
