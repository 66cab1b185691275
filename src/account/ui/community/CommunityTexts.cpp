#include "CommunityTexts.h"

namespace account::ui::community {

QString CommunityTexts::aliasLabel()
{
    return QStringLiteral("常用别名 / 俗称");
}

QString CommunityTexts::remarkLabel()
{
    return QStringLiteral("补充说明（可选）");
}

QString CommunityTexts::useLocalNickname()
{
    return QStringLiteral("使用本机昵称");
}

QString CommunityTexts::useCloudNickname()
{
    return QStringLiteral("使用云端昵称");
}

QString CommunityTexts::signInToApply()
{
    return QStringLiteral("登录 tarn Wick 后申请");
}

QString CommunityTexts::aliasClosed()
{
    return QStringLiteral("当前账号未开放 DJMAX 别名申请");
}

QString CommunityTexts::aliasPaused()
{
    return QStringLiteral("目前暂停新申请，已有记录仍可查看。");
}

QString CommunityTexts::withdraw()
{
    return QStringLiteral("撤回此申请");
}

QString CommunityTexts::songAliases()
{
    return QStringLiteral("歌曲别名");
}

QString CommunityTexts::submitTitle()
{
    return QStringLiteral("提交别名申请");
}

QString CommunityTexts::cancel()
{
    return QStringLiteral("取消");
}

QString CommunityTexts::confirmSubmit()
{
    return QStringLiteral("确认提交");
}

QString CommunityTexts::guestNote()
{
    return QStringLiteral("游客昵称仅保存在本机。");
}

} // namespace account::ui::community
