/*
 * Turns the service's JSON and status names into the labels, tones and sentences of the events
 * screen. Nothing here changes shared state: each function works from its arguments, and the table
 * of track kinds is constant. That table serves twice, as the track list when an event has no
 * "tracks" object and as the source of a track name when a round has no title. Statuses the code
 * does not recognise still get a text and a tone, so a new one from the service shows up instead
 * of failing.
 */
#include "account/events/EventTexts.h"

#include "account/events/EventJson.h"

#include "core/TextFormat.h"
#include "core/text/DoubleText.h"
#include "core/text/Whitespace.h"

namespace account::events {

std::string EventTrack::toString() const
{
    return "EventTrack(id=" + id + ", title=" + title + ", description=" + description + ", form=" + form
        + ", enabled=" + (enabled ? "true" : "false") + ")";
}

const std::vector<EventTrackKind>& eventTrackKinds()
{
    // Built on the first call and then shared by reference; the views point at string literals, so
    // they stay valid for the whole run. The order matters: EventsState::chosenTrack falls back to
    // the first offered track.
    static const std::vector<EventTrackKind> kinds {
        { "rank", "稳步飞升 · 大段目标", "rank" },
        { "score", "登峰造极 · 总DJP目标", "total" },
        { "rebirth-dlc", "转生 · 无通行证SC15", "single" },
        { "rebirth-pass", "转生 · 通行证总DJP", "total" },
    };
    return kinds;
}

std::vector<EventTrack> eventTracks(const core::json::Value* tracksObject)
{
    std::vector<EventTrack> tracks;
    // Without the object the fixed kinds stand in, enabled because EventsState::offeredTracks
    // drops disabled ones. An object that is present replaces them completely.
    if (tracksObject == nullptr) {
        for (const EventTrackKind& kind : eventTrackKinds()) {
            tracks.push_back({ std::string(kind.id), std::string(kind.name), {}, std::string(kind.form), true });
        }
        return tracks;
    }
    for (const core::json::Value* item : objectsIn(tracksObject, "items")) {
        tracks.push_back({ jsonText(item, "id"), jsonText(item, "title"), jsonText(item, "description"),
            jsonText(item, "form"), jsonTrue(item, "enabled") });
    }
    return tracks;
}

std::string eventRuleText(const core::json::Value* tracksObject)
{
    const std::optional<bool> legacy = jsonBoolean(tracksObject, "legacy");
    // Only an explicit "legacy": false gets past this test; without a readable flag the event
    // keeps the legacy sentence, and "allow_next" is not consulted.
    if (tracksObject == nullptr || !legacy || *legacy) {
        return "管理员确认本轮达成后，可以继续设置下一轮目标。";
    }
    if (jsonTrue(tracksObject, "allow_next")) {
        return "管理员确认本项完成后，可参加其他未完成项目；同时只能进行一项。";
    }
    return "本活动只能选择一个项目，完成后不能改选其他项目。";
}

std::string submissionLabel(std::string_view status)
{
    static constexpr std::pair<std::string_view, std::string_view> labels[]
        = { { "uploading", "尚未完成上传" }, { "pending", "待审核" }, { "approved", "照片已通过" },
              { "rejected", "已驳回" }, { "supplement", "请补充后重新提交" } };
    for (const auto& [name, label] : labels) {
        if (name == status) {
            return std::string(label);
        }
    }
    // An unknown status is shown as it came; submissionTone gives it the muted tone.
    return std::string(status);
}

EventTone submissionTone(std::string_view status)
{
    if (status == "approved") {
        return EventTone::Good;
    }
    if (status == "rejected") {
        return EventTone::Bad;
    }
    if (status == "supplement" || status == "uploading") {
        return EventTone::Warn;
    }
    if (status == "pending") {
        return EventTone::Accent;
    }
    return EventTone::Muted;
}

std::pair<std::string, EventTone> eventPhase(const core::json::Value& event, std::int64_t serviceTime, std::int64_t now)
{
    const std::string state = jsonText(event, "state");
    const std::string phase = jsonText(event, "phase");
    // A missing end becomes 0, which the tests below treat as no end set.
    const double submitEnds = jsonNumber(&event, "submit_ends").value_or(0);
    const double reviewEnds = jsonNumber(&event, "review_ends").value_or(0);
    // Until a catalogue answer has given the time, `now` means nothing, so every comparison with
    // it also requires this flag.
    const bool known = serviceTime >= 1;
    const bool published = state == "published";
    const auto at = static_cast<double>(now);
    // Final states come first and need no clock, so an archived or withdrawn event is never shown
    // as running, whatever its dates say.
    if (state == "archived" || phase == "ended") {
        return { "已结束", EventTone::Muted };
    }
    if (state == "withdrawn" || phase == "withdrawn") {
        return { "已撤回", EventTone::Bad };
    }
    // Tested before the start and submission windows, so a passed review end wins over both. With
    // submit_ends 1000 and review_ends 2000, an event that has started is running at 999, settling
    // at 1000 and ended at 2000.
    if (published && reviewEnds > 0 && known && reviewEnds <= at) {
        return { "已结束", EventTone::Muted };
    }
    const std::optional<double> starts = jsonNumber(&event, "starts");
    // An event without "starts" counts as begun here, while EventsState::submissionOpen treats it
    // as not begun.
    if (published && known && starts && *starts > at) {
        return { "未开始", EventTone::Accent };
    }
    if (published && known && submitEnds > at) {
        return { "进行中", EventTone::Good };
    }
    // Settling needs a real gap between the two ends; without a later review end this case is
    // passed over.
    if (published && known && submitEnds > 0 && submitEnds < reviewEnds && submitEnds <= at) {
        return { "结算中", EventTone::Warn };
    }
    // The service's own phase decides only when the dates and the clock did not.
    if (phase == "settlement") {
        return { "结算中", EventTone::Warn };
    }
    return { "未开放提交", EventTone::Muted };
}

std::string remainingText(std::int64_t seconds)
{
    // Units are cut, not rounded, and only the two largest are shown: 90000 seconds gives 1 day
    // and 1 hour, 172799 gives 1 day and 23 hours.
    if (seconds >= 86400) {
        return std::to_string(seconds / 86400) + " 天 " + std::to_string(seconds % 86400 / 3600) + " 小时后";
    }
    if (seconds >= 3600) {
        return std::to_string(seconds / 3600) + " 小时 " + std::to_string(seconds % 3600 / 60) + " 分钟后";
    }
    const std::int64_t minutes = seconds / 60;
    // Anything under a minute, zero and negative values included, reads as 1 minute.
    return std::to_string(minutes < 1 ? 1 : minutes) + " 分钟后";
}

std::string numberText(double value)
{
    return core::format("%.2f", { value });
}

std::string decimalText(double value)
{
    return core::text::doubleToText(value);
}

std::string goalText(const core::json::Value& round)
{
    const core::json::Value* target = jsonObject(&round, "target");
    if (target == nullptr) {
        return {};
    }
    std::vector<std::string> parts;
    const std::optional<double> button = jsonNumber(&round, "button");
    // The number is brought into 32 bits before the test, so a fraction such as 0.5 adds no key
    // mode if it truncates to 0.
    if (button && saturatedInt(*button) > 0) {
        parts.push_back(std::to_string(saturatedInt(*button)) + "B");
    }
    std::string track = jsonText(jsonObject(&round, "track"), "title");
    // A round without a usable title takes its name from the kind whose id equals "route"; an
    // unknown route leaves the name empty.
    if (core::text::isBlank(track)) {
        track.clear();
        const std::string route = jsonText(round, "route");
        for (const EventTrackKind& kind : eventTrackKinds()) {
            if (kind.id == route) {
                track = kind.name;
                break;
            }
        }
    }
    parts.push_back(std::move(track));
    parts.push_back(jsonText(target, "text"));
    parts.push_back(jsonText(target, "rank"));
    if (const std::optional<double> total = jsonNumber(target, "total")) {
        parts.push_back("总DJP " + numberText(*total));
    }
    if (const std::optional<double> single = jsonNumber(target, "single")) {
        parts.push_back("单曲DJP " + numberText(*single));
    }
    if (const std::optional<double> accuracy = jsonNumber(target, "accuracy")) {
        parts.push_back("准度 " + numberText(*accuracy) + "%");
    }
    std::string line;
    // Blank parts are dropped here, which is why the steps above may add empty texts unchecked.
    // Button 4, route "score" and a total of 9500 give "4B · 登峰造极 · 总DJP目标 · 总DJP 9500.00", where
    // the middle dot inside the name belongs to the kind itself.
    for (const std::string& part : parts) {
        if (core::text::isBlank(part)) {
            continue;
        }
        if (!line.empty()) {
            line += " · ";
        }
        line += part;
    }
    return line;
}

std::pair<std::string, EventTone> operationState(std::string_view state)
{
    if (state == "queued") {
        return { "等待Bot执行", EventTone::Warn };
    }
    if (state == "leased") {
        return { "执行中，等待确认", EventTone::Warn };
    }
    if (state == "done") {
        return { "已到账", EventTone::Good };
    }
    if (state == "failed") {
        return { "未执行成功", EventTone::Bad };
    }
    if (state == "cancelled") {
        return { "未执行已取消", EventTone::Muted };
    }
    // An unknown state reads as unconfirmed with a warning tone, so it is never mistaken for a
    // paid or failed reward.
    return { "待确认", EventTone::Warn };
}

std::string pointKindLabel(std::string_view kind)
{
    if (kind == "draw") {
        return "抽奖消耗";
    }
    if (kind == "deduct") {
        return "管理员扣分";
    }
    // Every kind other than the two deductions above is labelled as a gain, unknown ones included.
    return "获得积分";
}

std::string countText(const core::json::Value* object, std::string_view key)
{
    const std::optional<double> value = jsonNumber(object, key);
    return value ? std::to_string(saturatedLong(*value)) : std::string("—");
}

} // namespace account::events
