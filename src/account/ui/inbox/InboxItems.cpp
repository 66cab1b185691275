/*
 * Turns session values into the keyed items that the conversation list and a chat draw, with the
 * small texts inside them. Both builders keep no state: a caller passes a filled view and gets the
 * whole list anew, and the keys identify an item across rebuilds. An unreadable title, body or
 * song becomes empty text or no song, so the rest of the message still shows. inboxChatItems and
 * chatItemIndex both place day labels by dayOf and have to agree on where they go.
 */
#include "account/ui/inbox/InboxItems.h"

#include "account/FieldReaders.h"
#include "account/PlatformHelpers.h"
#include "account/inbox/InboxRowTests.h"
#include "account/inbox/InboxTexts.h"
#include "account/ui/inbox/InboxPageTexts.h"

#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <limits>

namespace account::ui::inbox {

namespace {

using account::inbox::InboxId;
using Entry = account::inbox::InboxRows::Entry;

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

/// A member's content as text, empty when it is absent, null or no primitive (a damaged stored
/// message shows as one without that member rather than failing the page).
QString contentOf(const core::json::Value& object, std::string_view name)
{
    const core::json::Value* member = object.isObject() ? object.find(name) : nullptr;
    const std::optional<std::string_view> content
        = member != nullptr ? core::json::primitiveContent(*member) : std::nullopt;
    return content ? text(*content) : QString();
}

bool contains(const std::vector<InboxId>& ids, const InboxId& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

QString cacheItemLabel(std::int64_t bytes)
{
    // Integer division rounds down, so 2047 bytes show as 1 KB and 1023 as 0.
    return InboxPageTexts::cacheItem(bytes / 1024);
}

QString badgeText(std::int32_t count)
{
    // An empty badge is also what InboxPageTexts::rowDescription takes to mean nothing is unread.
    // 99 is the last count shown as it is.
    if (count < 1) {
        return {};
    }
    return count < 100 ? QString::number(count) : QStringLiteral("99+");
}

QString shanghaiText(std::int64_t seconds, const char* pattern)
{
    // The time is multiplied by 1000 below, and signed overflow is undefined, so seconds are first
    // held to ±9223372036854775, whose product still fits 64 bits.
    const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1000;
    const std::int64_t clamped = std::clamp(seconds, -limit, limit);
    return QString::fromStdString(formatShanghaiTime(clamped * 1000, pattern));
}

QString dayOf(const core::json::Value& row)
{
    return shanghaiText(account::inbox::createdOf(row), "yyyy-MM-dd");
}

std::optional<std::int32_t> songOf(const core::json::Value& body)
{
    const core::json::Value* song = body.isObject() ? body.find("song") : nullptr;
    const std::optional<std::string_view> content
        = song != nullptr ? core::json::primitiveContent(*song) : std::nullopt;
    const std::optional<std::int64_t> number = content ? core::json::parseInteger(*content) : std::nullopt;
    // The range is checked before the cast, so a stored 2147483648 names no song instead of being
    // narrowed into some other number.
    if (!number || *number < std::numeric_limits<std::int32_t>::min()
        || *number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

QList<design::KeyedItem> inboxListItems(const InboxListView& view)
{
    QList<design::KeyedItem> items;
    items.append({ QStringLiteral("heading"), QStringLiteral("heading"),
        QVariantMap {
            { QStringLiteral("title"), InboxPageTexts::inboxTitle() }, { QStringLiteral("menu"), view.signedIn } } });
    // Signed out, the list ends here with two items; a notice or state in the view is ignored.
    if (!view.signedIn) {
        items.append({ QStringLiteral("signin"), QStringLiteral("signin"),
            QVariantMap { { QStringLiteral("heading"), InboxPageTexts::signInForInbox() } } });
        return items;
    }
    if (view.notice) {
        items.append({ QStringLiteral("error"), QStringLiteral("error"),
            QVariantMap { { QStringLiteral("text"), QString::fromStdString(*view.notice) } } });
    }
    for (const account::inbox::ConversationKind& conversation : account::inbox::CONVERSATION_KINDS) {
        const std::vector<Entry> rows
            = view.state ? account::inbox::InboxSession::rowsOf(*view.state, conversation.kind) : std::vector<Entry> {};
        QVariantMap row {
            { QStringLiteral("kind"), text(conversation.kind) },
            { QStringLiteral("title"), text(conversation.title) },
            { QStringLiteral("badge"), badgeText(view.state ? view.state->countOf(conversation.kind) : 0) },
        };
        // Having no rows means either that reading is done and nothing is there, or that it is
        // still going on; loaded tells the two apart. Otherwise the front row, the newest, gives
        // preview and date.
        if (rows.empty()) {
            row.insert(QStringLiteral("preview"),
                view.loaded ? InboxPageTexts::noMessages() : InboxPageTexts::readingMessages());
            row.insert(QStringLiteral("date"), QString());
        } else {
            row.insert(QStringLiteral("preview"), contentOf(*rows.front().row, "title"));
            row.insert(QStringLiteral("date"), shanghaiText(account::inbox::createdOf(*rows.front().row), "MM-dd"));
        }
        items.append({ text(conversation.kind), QStringLiteral("conversation"), row });
    }
    return items;
}

// Counts one item for each message before `position`, plus one wherever a day label follows it, by
// the same test as inboxChatItems. With three shown rows dated 2 May, 2 May and 1 May, position 2
// gives 3: two messages and the label of 2 May. A position at or past the shown count gives the
// number of message and label items together.
int chatItemIndex(const std::vector<Entry>& rows, std::size_t shown, std::size_t position)
{
    shown = std::min(shown, rows.size());
    int index = 0;
    for (std::size_t p = 0; p < position && p < shown; ++p) {
        index += 1;
        if (p + 1 == shown || dayOf(*rows[p + 1].row) != dayOf(*rows[p].row)) {
            index += 1;
        }
    }
    return index;
}

QList<design::KeyedItem> inboxChatItems(const InboxChatView& view)
{
    QList<design::KeyedItem> items;
    // A negative limit is raised to 0 before the cast, since casting it directly would give a huge
    // size and show every row.
    const std::size_t shown = std::min(view.rows.size(), static_cast<std::size_t>(std::max(view.shownLimit, 0)));
    if (shown == 0) {
        items.append({ QStringLiteral("empty"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("text"),
                view.loaded ? InboxPageTexts::nothingReceived() : InboxPageTexts::readingMessages() } } });
    }
    QString nextDay = shown > 0 ? dayOf(*view.rows[0].row) : QString();
    for (std::size_t i = 0; i < shown; ++i) {
        const core::json::Value& row = *view.rows[i].row;
        const InboxId& inboxId = view.rows[i].id;
        const QString id = text(inboxId.view());
        const core::json::Value* body = view.bodies ? account::inbox::bodyOf(*view.bodies, inboxId) : nullptr;
        const bool missing = view.missing && contains(*view.missing, inboxId);
        const bool retracted = account::inbox::isRetracted(row);
        QString bodyState = QStringLiteral("loading");
        QString bodyText = InboxPageTexts::readingBody();
        // A body at hand wins over an entry in the missing list; with neither, the message stays
        // "loading".
        if (body != nullptr) {
            bodyState = QStringLiteral("body");
            bodyText = contentOf(*body, "body");
        } else if (missing) {
            bodyState = QStringLiteral("missing");
            bodyText = InboxPageTexts::bodyNotCached();
        }
        const std::optional<std::int32_t> song = body != nullptr ? songOf(*body) : std::nullopt;
        // The prefix keeps message ids apart from fixed keys such as "older". A retracted message
        // carries an empty body whatever its bodyState says, and -1 stands for no song.
        items.append({ QStringLiteral("m:") + id, QStringLiteral("message"),
            QVariantMap {
                { QStringLiteral("id"), id },
                { QStringLiteral("kind"), text(view.kind) },
                { QStringLiteral("retracted"), retracted },
                { QStringLiteral("title"), contentOf(row, "title") },
                { QStringLiteral("bodyState"), bodyState },
                { QStringLiteral("body"), retracted ? QString() : bodyText },
                { QStringLiteral("song"), song ? *song : -1 },
                { QStringLiteral("time"), shanghaiText(account::inbox::createdOf(row), "HH:mm") },
                { QStringLiteral("retryEnabled"), view.idle },
            } });
        const QString day = nextDay;
        nextDay = i + 1 < shown ? dayOf(*view.rows[i + 1].row) : QString();
        // The label follows the day's oldest shown message, so it stands above that day when drawn
        // bottom to top. Its key is unique only while rows of one day are adjacent, which
        // newest-first order gives.
        if (i + 1 == shown || nextDay != day) {
            items.append({ QStringLiteral("day:") + day, QStringLiteral("day"),
                QVariantMap { { QStringLiteral("text"), day } } });
        }
    }
    // Either reason is enough: 50 rows with a limit of 40 bring the item up even when the service
    // has nothing older.
    if (shown < view.rows.size() || view.olderAtService) {
        items.append({ QStringLiteral("older"), QStringLiteral("older"),
            QVariantMap {
                { QStringLiteral("label"),
                    view.loadingOlder ? InboxPageTexts::loadingOlder() : InboxPageTexts::olderMessages() },
                { QStringLiteral("enabled"), view.idle },
            } });
    }
    return items;
}

} // namespace account::ui::inbox
