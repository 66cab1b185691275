#include "djmax/ui/context/DjmaxRoomView.h"

#include "djmax/data/AppData.h"

#include <utility>

namespace djmax::ui {

namespace {

const AppData& emptyData()
{
    static const AppData empty;
    return empty;
}

} // namespace

DjmaxRoomView::DjmaxRoomView(Moves moves, DjmaxMoves djmaxMoves, QObject* parent)
    : RoomView(std::move(moves), parent)
    , djmaxMoves_(std::move(djmaxMoves))
{
}

DjmaxRoomView::~DjmaxRoomView() = default;

void DjmaxRoomView::setPlaces(const Place& place, const DjmaxPlace& djmax)
{
    const bool moved = replacePlace(place);
    const bool djmaxMoved = djmax != djmaxPlace_;
    djmaxPlace_ = djmax;
    if (moved || djmaxMoved) {
        Q_EMIT changed();
    }
}

const AppData& DjmaxRoomView::data() const
{
    return data_ != nullptr ? *data_ : emptyData();
}

void DjmaxRoomView::setData(const AppData* data)
{
    data_ = data;
}

void DjmaxRoomView::announceData()
{
    Q_EMIT dataChanged();
}

void DjmaxRoomView::refreshHome()
{
    if (djmaxMoves_.refreshHome) {
        djmaxMoves_.refreshHome();
    }
}

void DjmaxRoomView::setHomeRefresh(::ui::room::ScreenWork* work, std::optional<std::string> result)
{
    if (work == homeRefresh_ && result == homeResult_) {
        return;
    }
    homeRefresh_ = work;
    homeResult_ = std::move(result);
    Q_EMIT homeRefreshChanged();
}

void DjmaxRoomView::setAliases(Shared<SongAliases> aliases)
{
    if (aliases == aliases_) {
        return;
    }
    aliases_ = std::move(aliases);
    Q_EMIT aliasesChanged();
}

void DjmaxRoomView::open(int title, const QString& pattern, const QString& origin, const QString& transition, int mode)
{
    if (djmaxMoves_.open) {
        djmaxMoves_.open(title, pattern, origin, transition, mode);
    }
}

void DjmaxRoomView::selectPattern(const QString& pattern)
{
    if (djmaxMoves_.selectPattern) {
        djmaxMoves_.selectPattern(pattern);
    }
}

void DjmaxRoomView::changeMode(int mode)
{
    if (djmaxMoves_.changeMode) {
        djmaxMoves_.changeMode(mode);
    }
}

void DjmaxRoomView::openPasses(const QString& origin)
{
    if (djmaxMoves_.openPasses) {
        djmaxMoves_.openPasses(origin);
    }
}

void DjmaxRoomView::showTab(int tab)
{
    if (djmaxMoves_.showTab) {
        djmaxMoves_.showTab(tab);
    }
}

void DjmaxRoomView::retryRefresh()
{
    if (djmaxMoves_.retryRefresh) {
        djmaxMoves_.retryRefresh();
    }
}

void DjmaxRoomView::openPack(const QString& code)
{
    if (packOpener_) {
        packOpener_(code);
    }
}

bool DjmaxRoomView::restorePlace(bool withDetail, std::optional<ReturnDetail>& detail)
{
    return placeKeeper_.restore && placeKeeper_.restore(withDetail, detail);
}

HomeRefreshBlock DjmaxRoomView::homeContent() const
{
    return home_.content ? home_.content() : HomeRefreshBlock();
}

void DjmaxRoomView::reloadHome()
{
    if (home_.reload) {
        home_.reload();
    }
}

void DjmaxRoomView::setSubPage(int tab, const QString& subPage)
{
    if (subPages_.value(tab) == subPage && subPages_.contains(tab)) {
        return;
    }
    subPages_.insert(tab, subPage);
    Q_EMIT pagesChanged();
}

QString DjmaxRoomView::subPage(int tab) const
{
    return subPages_.value(tab);
}

void DjmaxRoomView::announcePages()
{
    Q_EMIT pagesChanged();
}

} // namespace djmax::ui
