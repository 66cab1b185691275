// The daily fortune's record file as an earlier run or version left it: a store reads it without
// failing (a file it cannot use shows the read failure or a fresh day), a record it keeps writes
// back as the same text, and a reveal stores a file within the cap that reads back revealed, with
// the members of the same day's record carried along.
#include "FuzzTarget.h"
#include "Inputs.h"
#include "Scratch.h"

#include "account/fortune/DailyFortuneStore.h"
#include "account/fortune/FortuneDraw.h"
#include "account/fortune/FortuneRecord.h"
#include "account/fortune/FortuneTexts.h"

#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/Failure.h"
#include "core/async/Clock.h"
#include "core/json/Parser.h"

#include <filesystem>
#include <optional>
#include <string>

namespace {

using account::fortune::DailyFortuneStore;
using account::fortune::FortuneRecord;

/// Noon of 2024-12-31 in China, for every read.
class NoonClock final : public core::Clock {
public:
    [[nodiscard]] std::int64_t wallMillis() const override { return 1'735'617'600'000; }
    [[nodiscard]] std::int64_t monotonicMillis() const override { return 0; }
    bool waitUntil(std::int64_t, std::stop_token) override { return false; }
};

constexpr std::string_view kOwner = "guest:fuzz";

std::optional<FortuneRecord> recordOf(std::string_view text)
{
    try {
        return FortuneRecord::parse(text);
    } catch (const core::InvalidArgument&) {
        return std::nullopt;
    }
}

// The record's day; none when its "date" is an object or an array.
std::optional<std::string> dateOf(const FortuneRecord& record)
{
    try {
        return record.text("date");
    } catch (const core::InvalidArgument&) {
        return std::nullopt;
    }
}

} // namespace

SCORVANE_FUZZ_TARGET(fortune_record)
{
    NoonClock clock;
    const std::string today = account::fortune::fortuneDateKey(clock.wallMillis());
    const std::string folder = (fuzz::scratchDirectory() / "daily-fortune").string();
    const core::AtomicDataFile file(folder + "/" + account::fortune::recordFileName(kOwner));
    const std::string text = fuzz::expandRuns(fuzz::asText(input), DailyFortuneStore::MAX_RECORD_BYTES + 1);
    file.write(core::bytesOf(text));

    const std::optional<FortuneRecord> given = recordOf(text);
    if (given) {
        const std::string written = given->toText();
        const std::optional<FortuneRecord> again = recordOf(written);
        fuzz::expect(again && again->toText() == written, "a record writes back as the same text");
    }

    DailyFortuneStore store(
        std::string(kOwner), [&] { return folder; }, clock);
    store.refresh();
    const account::fortune::FortuneState shown = store.state().value();
    fuzz::expect(shown.day.has_value() != shown.error.has_value(), "a day, or the read failure");
    if (!shown.day) {
        fuzz::expect(shown.error == std::string(account::fortune::kReadFailed), "the read failure's text");
        return;
    }
    fuzz::expect(shown.day->date == today, "today's day");
    if (!store.reveal(today, "djmax")) {
        fuzz::expect(store.state().value().error.has_value(), "a reveal not stored says so");
        return;
    }
    const std::string stored = core::textOf(file.read());
    fuzz::expect(stored.size() <= DailyFortuneStore::MAX_RECORD_BYTES, "the stored record keeps the cap");
    const std::optional<FortuneRecord> after = recordOf(stored);
    fuzz::expect(after && dateOf(*after) == today, "the stored record is today's");
    if (given && dateOf(*given) == today) {
        const core::json::Value tree = core::json::parse(text);
        for (const auto& member : tree.members()) {
            fuzz::expect(after->has(member.key.view()), "the same day's members are carried along");
        }
    }
    DailyFortuneStore again(
        std::string(kOwner), [&] { return folder; }, clock);
    again.refresh();
    fuzz::expect(again.state().value().isRevealed("djmax"), "the reveal is read back");
}
