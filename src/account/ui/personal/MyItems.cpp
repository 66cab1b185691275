#include "account/ui/personal/MyItems.h"

#include "account/ui/personal/PersonalPreferences.h"
#include "account/ui/personal/PersonalTexts.h"

#include "core/text/Whitespace.h"

#include <QVariantList>
#include <QVariantMap>

#include <array>

namespace account::ui::personal {

namespace {

constexpr std::array ACCOUNT { MyEntry { "account", &PersonalTexts::accountCenter, "outlined/account_circle" },
    MyEntry { "connection", &PersonalTexts::queryPlayer, "outlined/link" } };
constexpr std::array RECORDS { MyEntry { "favorites", &PersonalTexts::favorites, "outlined/favorite_border" },
    MyEntry { "growth", &PersonalTexts::growthRecords, "outlined/show_chart" },
    MyEntry { "stats", &PersonalTexts::scoreStats, "outlined/leaderboard" } };
constexpr std::array SETTINGS { MyEntry { "theme", &PersonalTexts::appearance, "outlined/palette" },
    MyEntry { "help", &PersonalTexts::help, "outlined/help_outline" },
    MyEntry { "about", &PersonalTexts::about, "outlined/info" } };
constexpr std::array GROUPS { MyGroup { &PersonalTexts::accountGroup, ACCOUNT },
    MyGroup { &PersonalTexts::recordsGroup, RECORDS }, MyGroup { &PersonalTexts::settingsGroup, SETTINGS } };

QString myPageText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace

std::span<const MyGroup> myMenu()
{
    return GROUPS;
}

MyHeader myHeader(const MyHeaderInput& input)
{
    const PersonalPreferences& prefs = input.preferences;
    MyHeader header;
    header.name = input.guest ? PersonalTexts::guest().toStdString() : prefs.profileName;
    if (prefs.demoMode) {
        header.status = PersonalTexts::demoMode().toStdString();
    } else if (core::text::isBlank(prefs.nickname)) {
        header.status = PersonalTexts::noArchive().toStdString();
    } else {
        header.status = prefs.nickname;
    }
    // The failure's own text belongs to the refresh banner; the card only says what is shown.
    if (input.failed) {
        header.errorNote
            = (input.hasSnapshots ? PersonalTexts::showingCached() : PersonalTexts::noScoresYet()).toStdString();
    }
    header.refreshEnabled = !input.busy;
    header.refreshDescription
        = (input.busy ? PersonalTexts::refreshing() : PersonalTexts::refreshScores()).toStdString();
    header.spinning = input.busy && !input.reduced && input.resumed;
    header.qq = prefs.qq;
    return header;
}

QList<design::KeyedItem> myItems(const MyHeader& header)
{
    QList<design::KeyedItem> items;
    items.reserve(7);
    QVariantMap card;
    card.insert(QStringLiteral("name"), QString::fromStdString(header.name));
    card.insert(QStringLiteral("status"), QString::fromStdString(header.status));
    card.insert(QStringLiteral("errorNote"), header.errorNote ? QString::fromStdString(*header.errorNote) : QString());
    card.insert(QStringLiteral("refreshEnabled"), header.refreshEnabled);
    card.insert(QStringLiteral("refreshDescription"), QString::fromStdString(header.refreshDescription));
    card.insert(QStringLiteral("spinning"), header.spinning);
    items.append({ QString(), QStringLiteral("header"), card });
    for (const MyGroup& group : myMenu()) {
        const QString title = group.title();
        items.append({ QStringLiteral("menu-group:") + title, QStringLiteral("group-heading"), title });
        QVariantList rows;
        for (const MyEntry& entry : group.entries) {
            QVariantMap row;
            row.insert(QStringLiteral("route"), myPageText(entry.route));
            row.insert(QStringLiteral("title"), entry.title());
            row.insert(QStringLiteral("icon"), myPageText(entry.icon));
            rows.append(row);
        }
        items.append({ QStringLiteral("menu:") + title, QStringLiteral("group-card"), rows });
    }
    return items;
}

} // namespace account::ui::personal
