#include "djmax/ui/root/RoomPages.h"

#include "djmax/ui/root/RoomTabs.h"

namespace djmax::ui {

namespace {

QUrl roomPage(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Scorvane/Djmax/Room/") + QString::fromLatin1(file));
}

} // namespace

RoomPages::RoomPages()
    : routeFallback_(roomPage("RoutePage.qml"))
{
    tabs_.insert(tabs::HOME, roomPage("HomeTab.qml"));
    tabs_.insert(tabs::LIBRARY, roomPage("LibraryTab.qml"));
    tabs_.insert(tabs::SCORES, roomPage("ScoresTab.qml"));
    tabs_.insert(tabs::TOOLBOX, roomPage("ToolboxTab.qml"));
    tabs_.insert(tabs::MINE, roomPage("MineTab.qml"));
}

void RoomPages::setTabPage(std::int32_t tab, const QUrl& page)
{
    tabs_.insert(tabs::page(tab), page);
}

void RoomPages::setRoutePage(const QString& route, const QUrl& page)
{
    routes_.insert(route, page);
}

QUrl RoomPages::pageFor(const QString& route, std::int32_t tab) const
{
    if (route == QStringLiteral("home")) {
        return tabs_.value(tabs::page(tab));
    }
    return routes_.value(route, routeFallback_);
}

} // namespace djmax::ui
