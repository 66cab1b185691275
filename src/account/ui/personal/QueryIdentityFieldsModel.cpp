#include "account/ui/personal/QueryIdentityFieldsModel.h"

#include "account/ui/personal/PersonalTexts.h"

namespace account::ui::personal {

QueryIdentityFieldsModel::QueryIdentityFieldsModel(QObject* parent)
    : QObject(parent)
{
}

void QueryIdentityFieldsModel::setMethod(const QString& method)
{
    if (method != method_) {
        method_ = method;
        Q_EMIT changed();
    }
}

QString QueryIdentityFieldsModel::label() const
{
    return tokenSelected() ? PersonalTexts::tokenLabel() : PersonalTexts::nicknameLabel();
}

QString QueryIdentityFieldsModel::note() const
{
    return tokenSelected() ? PersonalTexts::tokenHint() : QString();
}

} // namespace account::ui::personal
