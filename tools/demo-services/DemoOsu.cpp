#include "DemoServices.h"

#include "fixtures/osu/FakeOsuSite.h"
#include "fixtures/osu/OsuCharts.h"

#include <memory>

namespace demo {

void registerOsuSite(DemoServices& services)
{
    using testing_support::FakeOsuSite;
    auto& site = services.keep(std::make_unique<FakeOsuSite>());
    // The difficulties of the demo player's scores (sets 900 to 904, difficulty set × 10 + 1), so
    // that a score's "使用 mania 分析" has a chart to analyse.
    for (std::int64_t set = 900; set < 905; ++set) {
        site.addChart(set * 10 + 1, FakeOsuSite::chart(set % 2 == 0 ? FakeOsuSite::kMania4K : FakeOsuSite::kMania7K));
    }
    // A CircleSize half-way between two key counts, which reads as the even one (4K).
    testing_support::ChartPlan halfway = testing_support::maniaChart(4, "Halfway");
    halfway.circleSize = 4.5;
    site.addChart(1008, testing_support::osuChart(halfway));
    // The id the analysis page offers as its example ("试试示例").
    site.addChart(4094064, FakeOsuSite::chart(FakeOsuSite::kMania4K));
    services.note("osu! site: generated charts by beatmap id: 1001 (4K), 1002 (6K), 1003 (7K), 1004 (osu!taiko), "
                  "1008 (CircleSize 4.5, read as 4K), 4094064 (the analysis page's example, 4K), 9001 to 9041 (the "
                  "demo player's scores); "
                  "123 is empty, 429 and 503 answer with those statuses, 1006 fails once and then serves a 4K chart, "
                  "1005, 1007 and 2001 to 2005 are the "
                  "tests' odd charts and faulty downloads, any other id is not found");
    services.set("SCORVANE_OSU_SITE_ORIGIN", site.origin());
    serveOsuApi(services, site.server());
}

} // namespace demo
