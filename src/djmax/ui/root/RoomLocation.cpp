#include "djmax/ui/root/RoomLocation.h"

#include "djmax/ui/root/RouteTable.h"

#include <utility>

namespace djmax::ui {

namespace {

QString locationText(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

RoomLocation::RoomLocation(QObject* parent)
    : QObject(parent)
{
}

RoomLocation::~RoomLocation() = default;

void RoomLocation::take(Place place)
{
    place_ = std::move(place);
}

void RoomLocation::showPages(QVariantMap tabPage, QVariantMap routePage)
{
    // Announced only when a page changed, so that the room frame makes a page only for a new one.
    if (tabPage != tabPage_) {
        tabPage_ = std::move(tabPage);
        Q_EMIT tabPageChanged();
    }
    if (routePage != routePage_) {
        routePage_ = std::move(routePage);
        Q_EMIT routePageChanged();
    }
}

void RoomLocation::move(Place place)
{
    take(std::move(place));
    Q_EMIT navigationChanged();
}

QString RoomLocation::route() const
{
    return locationText(place_.navigation.route);
}

QString RoomLocation::game() const
{
    return locationText(place_.navigation.game);
}

QString RoomLocation::pattern() const
{
    return locationText(place_.navigation.pattern);
}

QString RoomLocation::origin() const
{
    return locationText(place_.navigation.origin);
}

QString RoomLocation::detailTransition() const
{
    return locationText(place_.navigation.detailTransition);
}

QString RoomLocation::passOrigin() const
{
    return locationText(place_.navigation.passOrigin);
}

QString RoomLocation::backTarget() const
{
    return locationText(routes::backTarget(place_.navigation));
}

QString RoomLocation::pageKey() const
{
    if (place_.navigation.route == "home") {
        return QStringLiteral("home:") + QString::number(tabs::page(place_.navigation.tab));
    }
    return route();
}

QUrl RoomLocation::tabPageUrl() const
{
    return tabPage_.value(QStringLiteral("url")).toUrl();
}

QUrl RoomLocation::routePageUrl() const
{
    return routePage_.value(QStringLiteral("url")).toUrl();
}

} // namespace djmax::ui
