/*
 * Holds the fixed Chinese wording of the inbox pages in one place, for the item builders and for
 * QML. Most functions return a constant; rowDescription and cacheItem put values into a sentence,
 * and retracted takes its text from the shared inbox texts.
 */
#include "InboxPageTexts.h"

#include "account/inbox/InboxTexts.h"

namespace account::ui::inbox {

QString InboxPageTexts::newMessages()
{
    return QStringLiteral("有新消息 ↓");
}

QString InboxPageTexts::messageActions()
{
    return QStringLiteral("消息操作");
}

QString InboxPageTexts::copyMessage()
{
    return QStringLiteral("复制消息");
}

QString InboxPageTexts::deleteMessage()
{
    return QStringLiteral("删除消息");
}

QString InboxPageTexts::close()
{
    return QStringLiteral("关闭");
}

QString InboxPageTexts::deleteNote()
{
    return QStringLiteral("从你的站内信中移除这条消息，别名申请与审核记录仍保留。");
}

QString InboxPageTexts::cancel()
{
    return QStringLiteral("取消");
}

QString InboxPageTexts::deleteAction()
{
    return QStringLiteral("删除");
}

QString InboxPageTexts::clearCache()
{
    return QStringLiteral("清理本机消息缓存");
}

QString InboxPageTexts::clearCacheNote()
{
    return QStringLiteral("服务器上的消息会保留，下次进入时重新获取。");
}

QString InboxPageTexts::clear()
{
    return QStringLiteral("清理");
}

QString InboxPageTexts::moreActions()
{
    return QStringLiteral("更多操作");
}

QString InboxPageTexts::markAllRead()
{
    return QStringLiteral("全部消息已读");
}

QString InboxPageTexts::back()
{
    return QStringLiteral("返回");
}

QString InboxPageTexts::retracted()
{
    // Built from the shared constant, not a second literal, so the wording cannot drift apart from
    // account::inbox::texts.
    return QString::fromUtf8(
        account::inbox::texts::RETRACTED_TITLE.data(), qsizetype(account::inbox::texts::RETRACTED_TITLE.size()));
}

QString InboxPageTexts::refetchBody()
{
    return QStringLiteral("重新获取正文");
}

QString InboxPageTexts::openSong()
{
    return QStringLiteral("查看歌曲与别名申请 →");
}

QString InboxPageTexts::rowDescription(const QString& title, const QString& preview, const QString& badge) const
{
    // Joins the row's parts into one sentence: title "A", preview "B" and badge "3" give "A，B，3
    // 条未读". An empty badge drops the unread part, and "99+" is used as it stands.
    QString text = title + QStringLiteral("，") + preview;
    if (!badge.isEmpty()) {
        text += QStringLiteral("，") + badge + QStringLiteral(" 条未读");
    }
    return text;
}

QString InboxPageTexts::inboxTitle()
{
    return QStringLiteral("站内信");
}

QString InboxPageTexts::signInForInbox()
{
    return QStringLiteral("登录后查看站内信");
}

QString InboxPageTexts::noMessages()
{
    return QStringLiteral("暂无消息");
}

QString InboxPageTexts::readingMessages()
{
    // Shown in place of noMessages or nothingReceived until the stored messages are loaded, so an
    // unfinished read does not pass for an empty inbox.
    return QStringLiteral("正在读取本机消息");
}

QString InboxPageTexts::nothingReceived()
{
    return QStringLiteral("还没有收到消息");
}

QString InboxPageTexts::readingBody()
{
    return QStringLiteral("正在读取本机正文…");
}

QString InboxPageTexts::bodyNotCached()
{
    return QStringLiteral("这条正文尚未缓存");
}

QString InboxPageTexts::loadingOlder()
{
    return QStringLiteral("正在加载较早消息");
}

QString InboxPageTexts::olderMessages()
{
    return QStringLiteral("查看更早消息");
}

QString InboxPageTexts::cacheItem(qint64 kibibytes)
{
    // Expects kibibytes, not bytes; cacheItemLabel divides before calling.
    return QStringLiteral("清理本机缓存 · %1 KB").arg(kibibytes);
}

} // namespace account::ui::inbox
