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

QString CommunityTexts::statePending()
{
    return QStringLiteral("待审核");
}

QString CommunityTexts::stateApproved()
{
    return QStringLiteral("已通过");
}

QString CommunityTexts::stateRejected()
{
    return QStringLiteral("未通过");
}

QString CommunityTexts::stateWithdrawn()
{
    return QStringLiteral("已撤回");
}

QString CommunityTexts::stateUpdated()
{
    return QStringLiteral("已更新");
}

QString CommunityTexts::noAliases()
{
    return QStringLiteral("暂无已审核的别名");
}

QString CommunityTexts::collapse()
{
    return QStringLiteral("收起");
}

QString CommunityTexts::requestAlias()
{
    return QStringLiteral("申请别名 / 我的申请");
}

QString CommunityTexts::syncing()
{
    return QStringLiteral("同步中");
}

QString CommunityTexts::refreshDictionary()
{
    return QStringLiteral("刷新词库");
}

QString CommunityTexts::submitting()
{
    return QStringLiteral("提交中");
}

QString CommunityTexts::retryRequest()
{
    return QStringLiteral("重试原申请");
}

QString CommunityTexts::submitRequest()
{
    return QStringLiteral("提交申请");
}

QString CommunityTexts::reading()
{
    return QStringLiteral("读取中");
}

QString CommunityTexts::moreRequests()
{
    return QStringLiteral("更多申请");
}

QString CommunityTexts::refreshRequests()
{
    return QStringLiteral("刷新申请记录");
}

QString CommunityTexts::cloudNameFailed()
{
    return QStringLiteral("未能使用云端昵称，请重试");
}

QString CommunityTexts::syncingName()
{
    return QStringLiteral("正在同步昵称");
}

QString CommunityTexts::resyncName()
{
    return QStringLiteral("重新同步昵称");
}

QString CommunityTexts::acceptedAlias(const QString& alias)
{
    return QStringLiteral("采用别名：") + alias;
}

QString CommunityTexts::cloudName(const QString& name)
{
    return QStringLiteral("云端昵称：") + name;
}

QString CommunityTexts::aliasConfirm(const QString& song, const QString& alias)
{
    return QStringLiteral("为《") + song + QStringLiteral("》申请别名“") + alias
        + QStringLiteral("”？审核通过后会进入公共搜索词库。管理员可以看到你的账号标识和资料昵称。");
}

} // namespace account::ui::community
