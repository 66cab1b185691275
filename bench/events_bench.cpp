// The events panel: the per-second rebuild of its items for a full page and a long detail, and a
// large thumbnail's decoding.

#include "account/events/EventThumbnails.h"
#include "account/events/EventsState.h"
#include "account/ui/events/EventsItems.h"

#include "core/Base64.h"
#include "core/json/Parser.h"

#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kNow = 1'709'337'600;

std::string n(std::int64_t value)
{
    return std::to_string(value);
}

// A page of 50 events; the first has a participant with 50 rounds, a current one, and a ledger of 200.
account::events::EventsState bigState()
{
    account::events::EventsState state;
    state.loaded = true;
    state.serverNowAtLoad = kNow;
    state.pages = 4;
    for (int event = 0; event < 50; ++event) {
        state.catalogItems.push_back(core::json::parse(R"({"id":"ev-)" + n(event) + R"(","title":"活动 )" + n(event)
            + R"(","type":"d2_djpower_v1","state":"published","starts":)" + n(kNow - 3600) + R"(,"submit_ends":)"
            + n(kNow + 86400 + event) + R"(,"review_ends":)" + n(kNow + 2 * 86400)
            + R"(,"tracks":{"version":2,"legacy":false,"items":[{"id":"score","title":"总分","form":"total","enabled":true}]}})"));
    }
    state.selected = "ev-0";
    std::string rounds;
    for (int round = 1; round <= 50; ++round) {
        rounds += (round > 1 ? "," : "") + std::string(R"({"id":"r-)") + n(round) + R"(","number":)" + n(round)
            + R"(,"status":"completed","button":4,"route":"score","target":{"total":)" + n(9000 + round) + "}}";
    }
    state.detail
        = core::json::parse(R"({"participant":{"qq":"10001","button":4,"player":""},"has_more":true,"rounds":[)"
            + rounds + R"(],"current_round":{"id":"r-51","number":51,"target":{"total":9800}}})");
    std::string ledger;
    for (int entry = 0; entry < 200; ++entry) {
        ledger += (entry > 0 ? "," : "") + std::string(R"({"delta":)") + n(entry % 7 - 3)
            + R"(,"kind":"grant","at":"03-01 20:00","balance":)" + n(entry) + R"(,"note":"第 )" + n(entry) + R"( 条"})";
    }
    state.points = core::json::parse(R"({"earned":125,"balance":80,"pages":3,"items":[)" + ledger + "]}");
    return state;
}

void rebuildItems(benchmark::State& run)
{
    account::events::EventsState state = bigState();
    account::ui::events::EventsView view;
    view.signedIn = true;
    view.userId = QStringLiteral("u");
    account::events::EventReference four;
    four.button = 4;
    four.total = 9100;
    view.references[4] = four;
    for (auto _ : run) {
        // The clock moves a second between rebuilds, as the panel's does.
        state.clockNow += 1000;
        benchmark::DoNotOptimize(account::ui::events::eventsItems(state, view));
    }
}
BENCHMARK(rebuildItems)->Unit(benchmark::kMillisecond);

std::string jpegBase64(int width, int height)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<std::uint8_t>(x * 255 / width);
            row[3 * x + 1] = static_cast<std::uint8_t>(y * 255 / height);
            row[3 * x + 2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const std::string text = core::base64Encode(core::ByteView(buffer, size));
    std::free(buffer);
    return text;
}

void decodeLargeThumbnail(benchmark::State& run)
{
    core::json::Value answer = core::json::Value::object();
    answer.set("data", core::json::Value::string(jpegBase64(4000, 3000)));
    for (auto _ : run) {
        const core::Bitmap bitmap = account::events::decodeThumbnail(answer);
        if (bitmap.width != 500 || bitmap.height != 375) {
            run.SkipWithError("not 500 x 375");
            break;
        }
        benchmark::DoNotOptimize(bitmap.pixels.data());
    }
}
BENCHMARK(decodeLargeThumbnail)->Unit(benchmark::kMillisecond);

} // namespace
