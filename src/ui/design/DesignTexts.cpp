/*
 * Holds the fixed interface texts as static functions, so C++ code such as CurveText reads them
 * without an instance, while QML reads those declared as properties. These properties are CONSTANT
 * and have no change signal, so a binding would not notice a text that changed at run time.
 */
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

// This text and those after it have no property and are not invokable, so they reach QML only
// through C++ code that passes them on.
QString DesignTexts::inDevelopment()
{
    return QStringLiteral("开发中");
}

QString DesignTexts::notForThisAccount()
{
    return QStringLiteral("此账号未开放");
}

QString DesignTexts::lobbyRoom()
{
    return QStringLiteral("联机大厅");
}

QString DesignTexts::communityRoom()
{
    return QStringLiteral("社区");
}

QString DesignTexts::eventsRoom()
{
    return QStringLiteral("活动");
}

QString DesignTexts::inboxRoom()
{
    return QStringLiteral("站内信");
}

QString DesignTexts::backToTop()
{
    return QStringLiteral("返回顶部");
}

QString DesignTexts::connectOsuAccount()
{
    return QStringLiteral("登录后连接 osu! 账号");
}

QString DesignTexts::signInAccount()
{
    return QStringLiteral("登录 tarn Wick");
}

// CurveText::description fills the placeholders in order with the point count, the latest value
// and the unit, so a change of order or type here needs the same change there.
QString DesignTexts::curveDescriptionPattern()
{
    return QStringLiteral("%d 次成功查询，最新 %.2f %s");
}

QString DesignTexts::gameSelectorName(const QString& current, bool unread)
{
    // The unread note brings its own comma, so with no unread mail the name ends right after the
    // game.
    return QStringLiteral("切换游戏，当前 ") + current + (unread ? QStringLiteral("，有未读站内信") : QString());
}

} // namespace design
