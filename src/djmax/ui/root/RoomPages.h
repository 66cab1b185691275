#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace djmax::ui {

/// Which QML page the room shows for each tab and route. The room has a simple page of its own for
/// every tab and one shared page for the routes; a screen module puts its page in place with one
/// call where the app is put together, for instance
/// `pages.setRoutePage(u"favorites"_s, QUrl(u"qrc:/qt/qml/Scorvane/Library/FavoritesPage.qml"_s))`.
/// A page is loaded with its `room` property (a DjmaxRoomController) set, when it declares one.
class RoomPages {
public:
    /// The room's own pages.
    RoomPages();

    /// The page of bottom tab `tab` (a tab value, not a position).
    void setTabPage(std::int32_t tab, const QUrl& page);
    /// The page of `route` ("detail", "favorites", …).
    void setRoutePage(const QString& route, const QUrl& page);

    /// The page to show for `route`, or on "home" for `tab`; a value that is not a tab shows the
    /// personal tab, and a route without a page of its own the room's route page.
    [[nodiscard]] QUrl pageFor(const QString& route, std::int32_t tab) const;
    /// Whether a screen module put a page of its own in place for `route`.
    [[nodiscard]] bool hasRoutePage(const QString& route) const { return routes_.contains(route); }

private:
    QHash<std::int32_t, QUrl> tabs_;
    QHash<QString, QUrl> routes_;
    QUrl routeFallback_;
};

} // namespace djmax::ui
