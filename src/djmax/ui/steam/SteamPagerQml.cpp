#include "djmax/ui/steam/SteamPagerQml.h"

#include "djmax/ui/steam/LatestPacksPager.h"

#include <QVariantMap>

namespace djmax::ui {

QString SteamPagerQml::counter(int page, int count)
{
    return QString::fromStdString(pagerCounter(page, count));
}

int SteamPagerQml::shownPage(int page, int count)
{
    return pagerShownPage(page, count);
}

qreal SteamPagerQml::dotsWidth(int count)
{
    return pagerDotsWidth(count);
}

QVariantList SteamPagerQml::dots(int count, qreal position)
{
    QVariantList list;
    for (const PagerDot& dot : pagerDots(count, position)) {
        list.append(QVariantMap {
            { QStringLiteral("x"), dot.x }, { QStringLiteral("width"), dot.width }, { QStringLiteral("t"), dot.t } });
    }
    return list;
}

qreal SteamPagerQml::cardScale(qreal offset)
{
    return pagerCardScale(offset);
}

qreal SteamPagerQml::artworkScale(qreal offset)
{
    return pagerArtworkScale(offset);
}

qreal SteamPagerQml::artworkShift(qreal offset, qreal artworkWidth)
{
    return pagerArtworkShift(offset, static_cast<float>(artworkWidth));
}

} // namespace djmax::ui
