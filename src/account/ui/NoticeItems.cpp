#include "account/ui/NoticeItems.h"

#include "account/ui/AccountTexts.h"

#include "account/PlatformHelpers.h"

#include "core/text/Whitespace.h"

#include <QGuiApplication>
#include <QVariantMap>

namespace account::ui {

namespace {

using design::KeyedItem;

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString shanghaiDate(std::int64_t serviceSeconds, std::string_view pattern)
{
    return text(formatShanghaiTime(serviceSeconds * 1000, pattern));
}

KeyedItem header(const QString& title)
{
    // The brand line names the app as the desktop shows it.
    return KeyedItem { QStringLiteral("header"), QStringLiteral("header"),
        QVariantMap { { QStringLiteral("title"), title },
            { QStringLiteral("brand"), QGuiApplication::applicationDisplayName() } } };
}

} // namespace

QString shownSummary(const ServiceNotice& notice)
{
    return core::text::isBlank(notice.summary) ? QString() : text(notice.summary);
}

QList<KeyedItem> noticeListItems(const NoticeArchiveView& view)
{
    QList<KeyedItem> items { header(AccountTexts::notices()) };
    if (view.items.empty() && !view.loading && !view.error) {
        items.append({ QStringLiteral("empty"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("text"), AccountTexts::noNotices() } } });
    }
    for (const ServiceNotice& notice : view.items) {
        items.append({ text(notice.id), QStringLiteral("notice"),
            QVariantMap {
                { QStringLiteral("id"), text(notice.id) },
                { QStringLiteral("pinned"), notice.pinned },
                { QStringLiteral("title"), text(notice.title) },
                { QStringLiteral("summary"), shownSummary(notice) },
                { QStringLiteral("date"), shanghaiDate(notice.updated, "yyyy-MM-dd") },
            } });
    }
    if (view.loading) {
        items.append({ QStringLiteral("loading"), QStringLiteral("loading"), QVariant() });
    }
    if (view.error) {
        items.append({ QStringLiteral("error"), QStringLiteral("error"),
            QVariantMap { { QStringLiteral("text"), text(*view.error) } } });
    }
    if (view.nextOffset && !view.loading) {
        items.append({ QStringLiteral("more"), QStringLiteral("more"), QVariant() });
    }
    return items;
}

QList<KeyedItem> noticeDetailItems(const ServiceNotice& notice)
{
    return {
        header(AccountTexts::noticeDetail()),
        { QStringLiteral("detail"), QStringLiteral("detail"),
            QVariantMap {
                { QStringLiteral("title"), text(notice.title) },
                { QStringLiteral("date"), shanghaiDate(notice.updated, "yyyy-MM-dd HH:mm") },
                { QStringLiteral("summary"), shownSummary(notice) },
                { QStringLiteral("body"), text(notice.body) },
            } },
    };
}

} // namespace account::ui
