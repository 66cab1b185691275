#include "VectorArt.h"

#include "Canvas.h"

#include <utility>
#include <vector>

namespace artgen {
namespace {

using Layer = std::pair<QString, QString>; // fill colour (#AARRGGBB), path data

QString vectorDrawable(const std::vector<Layer>& layers)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<vector xmlns:android=\"http://schemas.android.com/apk/res/android\"\n"
                                 "    android:width=\"24dp\"\n"
                                 "    android:height=\"24dp\"\n"
                                 "    android:viewportWidth=\"24\"\n"
                                 "    android:viewportHeight=\"24\">\n");
    for (const auto& [color, data] : layers) {
        xml += QStringLiteral("  <path\n      android:fillColor=\"") + color
            + QStringLiteral("\"\n      android:pathData=\"") + data + QStringLiteral("\"/>\n");
    }
    xml += QStringLiteral("</vector>\n");
    return xml;
}

} // namespace

void drawVectorArt(ArtOutput& out)
{
    // A rounded screen with a play mark: the video-search button of one site.
    out.text("drawable/youtube_vector.xml",
        vectorDrawable({
            { QStringLiteral("#FFE53935"),
                QStringLiteral("M4,5.5h16a2.5,2.5 0,0 1,2.5 2.5v8a2.5,2.5 0,0 1,-2.5 2.5h-16a2.5,2.5 0,0 1,-2.5 "
                               "-2.5v-8a2.5,2.5 0,0 1,2.5 -2.5z") },
            { QStringLiteral("#FFFFFFFF"), QStringLiteral("M10,9l5,3l-5,3z") },
        }));
    // A small television with two antennas: the video-search button of the other site.
    out.text("drawable/bilibili_vector.xml",
        vectorDrawable({
            { QStringLiteral("#FF29A3D6"),
                QStringLiteral(
                    "M7.2,2.6l1.1,-0.8l2.4,3.2h2.6l2.4,-3.2l1.1,0.8l-1.8,2.4h3.5a2.5,2.5 0,0 1,2.5 2.5v10a2.5,2.5 0,0 "
                    "1,-2.5 2.5h-13a2.5,2.5 0,0 1,-2.5 -2.5v-10a2.5,2.5 0,0 1,2.5 -2.5h3.5z") },
            { QStringLiteral("#FFFFFFFF"),
                QStringLiteral("M6,8h12a1,1 0,0 1,1 1v8a1,1 0,0 1,-1 1h-12a1,1 0,0 1,-1 -1v-8a1,1 0,0 1,1 -1z") },
            { QStringLiteral("#FF29A3D6"), QStringLiteral("M10,10.5l4.5,2.5l-4.5,2.5z") },
        }));
    // A ticket with a bell cut-out: the season-pass reminder.
    out.text("drawable/ic_pass_notice.xml",
        vectorDrawable({
            { QStringLiteral("#FFFFFFFF"),
                QStringLiteral("M3,6h18v3.2a2.8,2.8 0,0 0,0 5.6v3.2h-18v-3.2a2.8,2.8 0,0 0,0 -5.6z") },
            { QStringLiteral("#FF10233F"),
                QStringLiteral("M12,8.2a2.6,2.6 0,0 1,2.6 2.6v2.2l1,1.2h-7.2l1,-1.2v-2.2a2.6,2.6 0,0 1,2.6 "
                               "-2.6zM11,15h2a1,1 0,0 1,-2 0z") },
        }));
}

} // namespace artgen
