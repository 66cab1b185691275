/*
 * Builds the item list for pages the room draws itself instead of a screen. The input's guest
 * flag, route and tab first settle the page kind; the list then follows from that kind, so both
 * functions agree on who draws the page. Nothing is kept between calls: a changed input needs a
 * fresh list.
 */
#include "osu/ui/root/OsuRoomPageItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/root/OsuRoomTexts.h"
#include "osu/ui/root/OsuRoutes.h"

#include "osu/online/OsuRecords.h"

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {

namespace {

/// The four modes under the logo: { modes: [{ value, label }] } in mode order.
QVariantMap welcomePayload()
{
    QVariantList modes;
    for (const ::osu::online::Ruleset mode : ::osu::online::kRulesets) {
        const std::string_view name = ::osu::online::label(mode);
        // The view's length is passed along because a string_view need not end in a null
        // character.
        modes.append(QVariantMap { { QStringLiteral("value"), ::osu::online::indexOf(mode) },
            { QStringLiteral("label"), QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) } });
    }
    return { { QStringLiteral("modes"), modes } };
}

} // namespace

RoomPageKind roomPageKind(const RoomPageInput& input)
{
    // Tested before screenPage, so a guest gets the prompt even where a screen has a page for the
    // route.
    if (input.guest && routes::needsAccount(input.route, input.tab)) {
        return RoomPageKind::SignIn;
    }
    return input.screenPage ? RoomPageKind::Screen : RoomPageKind::Note;
}

QList<design::KeyedItem> roomPageItems(const RoomPageInput& input)
{
    const RoomPageKind kind = roomPageKind(input);
    // Empty here means the screen supplies the content; the other kinds add at least one item to
    // the body.
    if (kind == RoomPageKind::Screen) {
        return {};
    }
    QList<design::KeyedItem> body;
    if (kind == RoomPageKind::SignIn) {
        body.append({ QStringLiteral("osu-login-required"), QStringLiteral("login"),
            QVariantMap { { QStringLiteral("game"), QStringLiteral("osu") },
                { QStringLiteral("page"), QString::fromStdString(routes::loginPage(input.route)) } } });
        return pageItems(std::move(body));
    }
    // Goes in ahead of the welcome: "home" on tab 0 with a result gives two items, on tab 1 just
    // the development note.
    if (input.route == routes::HOME && input.tab == 0 && input.homeResult) {
        body.append({ QStringLiteral("home-refresh-result"), QStringLiteral("note"),
            QString::fromStdString(*input.homeResult) });
    }
    if (input.route == routes::HOME && input.tab == 0) {
        body.append({ QStringLiteral("osu-welcome"), QStringLiteral("welcome"), welcomePayload() });
        return pageItems(std::move(body));
    }
    // A page whose content comes with a later part of the module says so rather than staying blank.
    body.append({ QStringLiteral("osu-in-development"), QStringLiteral("development"),
        QVariantMap { { QStringLiteral("title"), OsuRoomTexts::inDevelopment() },
            { QStringLiteral("note"),
                OsuRoomTexts::inPreparation(QString::fromStdString(routes::titleOf(input.route, input.tab))) } } });
    return pageItems(std::move(body));
}

} // namespace osu::ui
