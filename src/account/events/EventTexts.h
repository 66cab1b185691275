#pragma once

#include "core/json/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fixed vocabularies of the events screen: track kinds, rule sentences, tones, phase labels,
// time-left texts, number texts, the one-line goal of a round and the panel's messages. Pure
// functions and constants.
namespace account::events {

/// The panel's own messages: the general text of a failure it does not word otherwise, and what
/// it tells after an action.
inline constexpr const char* GENERAL_FAILURE = "操作未完成，请重试";
inline constexpr const char* SUBMITTED_NOTICE = "照片已提交，等待管理员审核";
inline constexpr const char* REMOVED_NOTICE = "活动已移除或当前账号没有此活动记录，请选择其他活动。";
inline constexpr const char* COMMAND_COPIED_NOTICE = "指令已复制，请到指定群发送";
inline constexpr const char* POINTS_UNAVAILABLE = "积分历史暂不可用";
/// The first stage of a photo submission, and its failure to keep the run's record on disk.
inline constexpr const char* UPLOAD_CHECKING_STAGE = "检查本次上传内容";
inline constexpr const char* UPLOAD_RECORD_UNSAVED = "无法保存本次上传记录，请检查电脑磁盘空间";

/// The refusals of a request or a form before anything is sent.
inline constexpr const char* SIGN_IN_FIRST = "请先登录";
inline constexpr const char* PARTICIPATION_CLOSED = "当前账号未开放活动参与";
inline constexpr const char* INVALID_SINGLE_TARGET = "请填写有效单曲DJP";
inline constexpr const char* INVALID_TOTAL_TARGET = "请填写有效总DJP";
inline constexpr const char* INVALID_ACCURACY = "请填写有效准度";
/// The lock dialog's target line and its note for a track with a key mode.
inline constexpr const char* LOCK_TARGET_LABEL = "目标：";
inline constexpr const char* ONE_KEY_MODE_NOTE = "本活动只允许一个DJMAX键位。";
/// The command the group's bot answers with a code, followed by the event's id.
inline constexpr const char* VERIFY_COMMAND = "/活动验证码 ";
inline constexpr const char* THUMBNAIL_UNREADABLE = "缩略图编码无效";

/// The colour tone of a badge or label, in this order.
enum class EventTone : std::uint8_t { Accent, Good, Warn, Bad, Muted };

/// One track of an event.
struct EventTrack {
    std::string id;
    std::string title;
    std::string description;
    /// "text", "rank", "single"; anything else asks for a total DJ POWER.
    std::string form;
    bool enabled = false;

    friend bool operator==(const EventTrack&, const EventTrack&) = default;
    /// "EventTrack(id=…, title=…, description=…, form=…, enabled=…)".
    [[nodiscard]] std::string toString() const;
};

struct EventTrackKind {
    std::string_view id;
    std::string_view name;
    std::string_view form;
};

/// The four kinds of the older events, in order.
[[nodiscard]] const std::vector<EventTrackKind>& eventTrackKinds();
/// The tracks of the event's "tracks" object (null: the four kinds, all enabled).
[[nodiscard]] std::vector<EventTrack> eventTracks(const core::json::Value* tracksObject);
/// The rule sentence of the event's "tracks" object, or of none.
[[nodiscard]] std::string eventRuleText(const core::json::Value* tracksObject);
[[nodiscard]] EventTone submissionTone(std::string_view status);
/// A submission's badge: "尚未完成上传", "待审核", "照片已通过", "已驳回", "请补充后重新提交", or an
/// unknown status as itself (exact names).
[[nodiscard]] std::string submissionLabel(std::string_view status);
/// The label and tone of an event at `now` on the service's clock; `serviceTime` is the clock of
/// the last catalogue answer (0 until one gave it).
[[nodiscard]] std::pair<std::string, EventTone> eventPhase(
    const core::json::Value& event, std::int64_t serviceTime, std::int64_t now);
/// "<d> 天 <h> 小时后", "<h> 小时 <m> 分钟后" or "<m> 分钟后" (at least 1 minute).
[[nodiscard]] std::string remainingText(std::int64_t seconds);
/// Two decimals, rounded half up on the shortest decimal text ("1.005" gives "1.01").
[[nodiscard]] std::string numberText(double value);
/// The shortest text that reads back as `value`, with a decimal ("9500.0", "1.2E7").
[[nodiscard]] std::string decimalText(double value);
/// The round's goal on one line, its non-blank parts joined with " · "; "" without a "target".
/// Its numbers are number texts, as the reference card beside it writes them.
[[nodiscard]] std::string goalText(const core::json::Value& round);
/// The label of an operation's "state" in the reward queue, and its tone.
[[nodiscard]] std::pair<std::string, EventTone> operationState(std::string_view state);
/// The label of a points ledger entry's "kind".
[[nodiscard]] std::string pointKindLabel(std::string_view kind);
/// A whole number shown as a count: the number truncated into 64 bits, "—" without one.
[[nodiscard]] std::string countText(const core::json::Value* object, std::string_view key);

} // namespace account::events
