#include "osu/ui/mine/OsuMineItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/mine/OsuMineTexts.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <string_view>

namespace osu::ui {

namespace {

struct MenuEntry {
    std::u16string_view route;
    QString (*label)();
    std::u16string_view icon;
};

struct MenuSection {
    QString (*title)();
    std::array<MenuEntry, 2> entries;
    std::size_t count;
};

constexpr std::array<MenuSection, 3> kMenu { {
    { &OsuMineTexts::accountSection,
        { { { u"account", &OsuMineTexts::accountCenter, u"outlined/account_circle" },
            { u"api", &OsuMineTexts::api, u"outlined/key" } } },
        2 },
    { &OsuMineTexts::recordsSection, { { { u"history", &OsuMineTexts::history, u"outlined/history" }, {} } }, 1 },
    { &OsuMineTexts::settingsSection,
        { { { u"theme", &OsuMineTexts::appearance, u"outlined/palette" },
            { u"about", &OsuMineTexts::about, u"outlined/info" } } },
        2 },
} };

QString text(std::u16string_view value)
{
    return QString(reinterpret_cast<const QChar*>(value.data()), static_cast<qsizetype>(value.size()));
}

bool digits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QList<design::KeyedItem> mineItems(const MineInput& input)
{
    QList<design::KeyedItem> body;
    const QString heading = input.guest ? OsuMineTexts::guest() : QString::fromStdString(input.profileName);
    QString note;
    if (input.guest) {
        note = OsuMineTexts::guestNote();
    } else {
        note = input.playerName ? QString::fromStdString(*input.playerName) : OsuMineTexts::notConnected();
    }
    body.append({ QStringLiteral("mine-profile"), QStringLiteral("profile"),
        QVariantMap {
            { QStringLiteral("heading"), heading },
            { QStringLiteral("note"), note },
            // Only a number goes into the avatar's address.
            { QStringLiteral("avatar"),
                digits(input.qq) ? QStringLiteral("image://qq-avatars/") + QString::fromStdString(input.qq)
                                 : QString() },
        } });
    for (const MenuSection& section : kMenu) {
        const QString title = section.title();
        body.append({ QStringLiteral("menu-group:") + title, QStringLiteral("group"), title });
        QVariantList rows;
        for (std::size_t i = 0; i < section.count; ++i) {
            const MenuEntry& entry = section.entries[i];
            rows.append(QVariantMap {
                { QStringLiteral("route"), text(entry.route) },
                { QStringLiteral("label"), entry.label() },
                { QStringLiteral("icon"), text(entry.icon) },
            });
        }
        body.append({ QStringLiteral("menu:") + title, QStringLiteral("menu"), rows });
    }
    return pageItems(std::move(body));
}

} // namespace osu::ui
