// Formatting and the UTF-16 / Unicode helpers run for every visible score, list row and
// search keystroke; these keep their cost in view.
#include "core/TextFormat.h"
#include "core/text/CaseMapping.h"
#include "core/text/DateFormat.h"
#include "core/text/DoubleText.h"
#include "core/text/Normalization.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"
#include "core/text/Zone.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

const std::string mixedTitle = "Ｆｒｅｅｄｏｍ 자유 自由 ﬁnale \xF0\x9F\x8E\xB5 Remix";

void formatTwoDecimals(benchmark::State& state)
{
    double value = 12.345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::format("%.2f DJP", { value }));
        value += 0.001;
    }
}
BENCHMARK(formatTwoDecimals);

void formatGroupedInteger(benchmark::State& state)
{
    std::int64_t value = 1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::format("%,d", { value }));
        ++value;
    }
}
BENCHMARK(formatGroupedInteger);

void formatMixed(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::format("%2$s: %1$+.1f%% (%3$,d)", { 98.765, "MX 15", 1000000 }));
    }
}
BENCHMARK(formatMixed);

void doubleText(benchmark::State& state)
{
    double value = 9500.125;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::doubleToText(value));
        value *= 1.0001;
    }
}
BENCHMARK(doubleText);

void utf16Length(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::utf16Length(mixedTitle));
    }
}
BENCHMARK(utf16Length);

void utf16Prefix(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::utf16Prefix(mixedTitle, 20));
    }
}
BENCHMARK(utf16Prefix);

void compareUtf16(benchmark::State& state)
{
    const std::string other = mixedTitle + "!";
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::compareUtf16(mixedTitle, other));
    }
}
BENCHMARK(compareUtf16);

void trimWhitespace(benchmark::State& state)
{
    const std::string padded = "\xE3\x80\x80  " + mixedTitle + " \t";
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::trim(padded));
    }
}
BENCHMARK(trimWhitespace);

void normalizeNfkc(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::normalizeNfkc(mixedTitle));
    }
}
BENCHMARK(normalizeNfkc);

void normalizeNfkcAscii(benchmark::State& state)
{
    const std::string ascii = "Freedom Remix (Extended)";
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::normalizeNfkc(ascii));
    }
}
BENCHMARK(normalizeNfkcAscii);

void lowerCase(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::toLowerCase(mixedTitle));
    }
}
BENCHMARK(lowerCase);

void formatShanghaiDate(benchmark::State& state)
{
    const core::text::Zone shanghai = *core::text::Zone::named("Asia/Shanghai");
    std::int64_t millis = 1'709'310'600'000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::formatEpochMillis(millis, "yyyy-MM-dd HH:mm", shanghai, "zh_CN"));
        millis += 60'000;
    }
}
BENCHMARK(formatShanghaiDate);

void deviceLocalDateTime(benchmark::State& state)
{
    std::int64_t millis = 1'709'310'600'000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::text::Zone::device().localDateTime(millis));
        millis += 60'000;
    }
}
BENCHMARK(deviceLocalDateTime);

} // namespace
