#include "osu/ui/tools/OsuToolItems.h"

#include "osu/ui/common/OsuPageItems.h"
#include "osu/ui/tools/OsuToolsTexts.h"

#include <QVariantList>
#include <QVariantMap>

namespace osu::ui {

QList<design::KeyedItem> osuToolItems()
{
    struct Tool {
        QString (*label)();
        const char16_t* icon;
        const char16_t* route;
    };
    static const Tool kTools[] {
        { &OsuToolsTexts::analysis, u"outlined/insights", u"analysis" },
        { &OsuToolsTexts::preview, u"outlined/play_circle", u"preview" },
        { &OsuToolsTexts::search, u"outlined/search", u"search" },
        { &OsuToolsTexts::history, u"outlined/history", u"history" },
        { &OsuToolsTexts::profileCard, u"outlined/image", u"profile-card" },
    };
    QVariantList rows;
    for (const Tool& tool : kTools) {
        rows.append(QVariantMap {
            { QStringLiteral("route"), QString::fromUtf16(tool.route) },
            { QStringLiteral("label"), tool.label() },
            { QStringLiteral("icon"), QString::fromUtf16(tool.icon) },
        });
    }
    return pageItems({ { QStringLiteral("osu-tools"), QStringLiteral("tools"), rows } });
}

} // namespace osu::ui
