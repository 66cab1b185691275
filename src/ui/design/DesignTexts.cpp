#include "ui/design/DesignTexts.h"

namespace design {

QString DesignTexts::brandName()
{
    return QStringLiteral("tarn Wick");
}

QString DesignTexts::brandShortName()
{
    return QStringLiteral("Wick");
}

QString DesignTexts::authorAvatar()
{
    return QStringLiteral("作者头像");
}

QString DesignTexts::authorAvatarPlaceholder()
{
    return QStringLiteral("作者头像占位");
}

QString DesignTexts::unreadMark()
{
    return QStringLiteral("●");
}

QString DesignTexts::currentChoice()
{
    return QStringLiteral("当前选择");
}

QString DesignTexts::noHistory()
{
    return QStringLiteral("暂无历史");
}

QString DesignTexts::firstQuery()
{
    return QStringLiteral("首次查询");
}

QString DesignTexts::loginOrRegister()
{
    return QStringLiteral("登录 / 注册");
}

QString DesignTexts::loginNote()
{
    return QStringLiteral(
        "V-ARCHIVE可直接绑定并在本机查分。登录后可使用云备份和 osu! 官网授权；游客资料不会自动并入账号。");
}

QString DesignTexts::closeMessage()
{
    return QStringLiteral("关闭提示");
}
} // namespace design
