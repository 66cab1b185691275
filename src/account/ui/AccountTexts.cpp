/*
 * Supplies the account UI's fixed Chinese labels from literals built at compile time. The
 * functions are static, so C++ code such as the failure wordings calls them without an instance,
 * while QML reads some of them as constant properties.
 */
#include "AccountTexts.h"

namespace account::ui {

QString AccountTexts::cancel()
{
    return QStringLiteral("取消");
}

QString AccountTexts::acknowledge()
{
    return QStringLiteral("知道了");
}

QString AccountTexts::retry()
{
    return QStringLiteral("重试");
}

QString AccountTexts::goToUpdate()
{
    return QStringLiteral("前往更新");
}

QString AccountTexts::skipUpdate()
{
    return QStringLiteral("暂不更新，继续使用");
}

QString AccountTexts::back()
{
    return QStringLiteral("返回");
}

QString AccountTexts::pinned()
{
    return QStringLiteral("置顶");
}

QString AccountTexts::loadMore()
{
    return QStringLiteral("加载更多");
}

QString AccountTexts::notices()
{
    return QStringLiteral("公告");
}

QString AccountTexts::updateRequired()
{
    return QStringLiteral("当前版本需要更新");
}

QString AccountTexts::view()
{
    return QStringLiteral("查看");
}

// The wording speaks of saving, yet AccountFailures shows it for a failed read as well.
QString AccountTexts::keyringRefused()
{
    return QStringLiteral("无法将登录状态保存到系统钥匙环，请检查钥匙环服务后重试");
}

QString AccountTexts::signedOutButStored()
{
    return QStringLiteral("已退出登录，但本机登录信息暂未清除");
}

QString AccountTexts::tryAgain()
{
    return QStringLiteral("操作未完成，请重试");
}

QString AccountTexts::noticesUnavailable()
{
    return QStringLiteral("公告暂不可用，请重试");
}

QString AccountTexts::updateNeeded()
{
    return QStringLiteral("需要更新");
}

// The announcement's last resort, used when there is neither a notice nor a policy reason.
QString AccountTexts::updateNeededBody()
{
    return QStringLiteral("当前版本需要更新，请更新到最新版本后使用。");
}

QString AccountTexts::noticeDetail()
{
    return QStringLiteral("公告详情");
}

QString AccountTexts::noNotices()
{
    return QStringLiteral("暂无公告");
}

// "1.2.0" gives "新版本 1.2.0". An empty version would leave the bare prefix, so
// ForceAnnouncementController::version() returns early for one.
QString AccountTexts::newVersion(const QString& version)
{
    return QStringLiteral("新版本 ") + version;
}

} // namespace account::ui
