#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The user-facing texts of the osu! online layer: the failures of the official API, the sign-in,
// the search and the private server, the notes the views show, and the search's option labels.
// Qt-free constants and the texts built from data.
namespace osu::online::texts {

inline constexpr std::string_view kVeyraUnreachableNetwork = "无法连接veyra，请检查网络";
inline constexpr std::string_view kVeyraTimedOut = "veyra响应超时，请稍后重试";
inline constexpr std::string_view kVeyraTlsFailed = "veyra安全连接失败，请检查网络与系统时间";
inline constexpr std::string_view kVeyraNetworkError = "veyra网络错误，请重试";
inline constexpr std::string_view kVeyraUnreachable = "veyra暂时无法连接";
inline constexpr std::string_view kMissingPlayerId = "缺少玩家 ID";
inline constexpr std::string_view kMissingSetId = "官方谱包缺少 ID";
inline constexpr std::string_view kSearchUnavailable = "官方搜索暂不可用，请稍后重试";
inline constexpr std::string_view kTooFrequent = "请求过于频繁，请稍后再试";
inline constexpr std::string_view kAuthChanged = "授权或配置已改变，请重新查询";
inline constexpr std::string_view kOsuReplyUnreadable = "osu!响应格式无法识别，请稍后重试";
inline constexpr std::string_view kConfigChanged = "配置已改变，请重新查询";
inline constexpr std::string_view kOfficialReplyUnreadable = "官方响应格式无法识别，请稍后重试";
inline constexpr std::string_view kConfigureApi = "请先配置 osu! API";
inline constexpr std::string_view kBadClient = "Client ID 或 Client Secret 无效，请核对官网配置";
inline constexpr std::string_view kNoToken = "官方认证响应缺少令牌";
inline constexpr std::string_view kAccessDenied = "官方接口拒绝访问，请检查 API 配置及访问范围";
inline constexpr std::string_view kNotFound = "找不到该玩家或谱面，可能已删除或不可公开查询";
inline constexpr std::string_view kConnectFailed = "无法连接 osu! 官方，请检查网络与系统时间";
inline constexpr std::string_view kActionFailed = "授权操作失败，请稍后重试";
inline constexpr std::string_view kAccountReplyUnreadable = "账号服务响应格式无法识别，请稍后重试";
inline constexpr std::string_view kAuthUnreadable = "本机授权状态无法读取，可重新授权；原有配置保留";
inline constexpr std::string_view kAuthCheckUnavailable = "暂时无法检查官网授权，请检查网络后重试";
inline constexpr std::string_view kAuthExpired = "授权流程已过期，请重新发起";
inline constexpr std::string_view kAuthConnected = "官网授权已连接，已自动使用本人账号";
inline constexpr std::string_view kAuthPending = "官网授权尚未完成，可完成后再检查";
inline constexpr std::string_view kAuthNotCompleted = "没有完成授权，原有配置已保留";
inline constexpr std::string_view kAuthFlowInvalid = "授权流程响应无效";
inline constexpr std::string_view kAuthInBrowser = "请在osu!官网完成授权，然后返回应用检查结果";
inline constexpr std::string_view kAuthCancelled = "已取消本次授权，原有配置已保留";
inline constexpr std::string_view kAuthRevoked = "已解除官网授权";
inline constexpr std::string_view kAuthRemovedLocally = "已移除本应用授权；官网撤销暂未确认，可前往官网账户设置检查";
inline constexpr std::string_view kSignInFirst = "请先通过osu!官网登录授权";
inline constexpr std::string_view kAuthCheckFailedKept = "无法检查官网授权，已保留上次成绩";
inline constexpr std::string_view kRefreshUnavailable = "暂时无法刷新，请检查网络或官网授权；上次成绩已保留";
inline constexpr std::string_view kPlayerMismatch = "授权玩家资料不一致，请重新连接账号";
inline constexpr std::string_view kRefreshFailed = "刷新失败，已保留上次成绩";
inline constexpr std::string_view kConnectAccountFirst = "请先连接 osu! 官网账号";
inline constexpr std::string_view kAccountChanged = "账号已变化，请重新打开分享卡片";
inline constexpr std::string_view kSearchEmpty = "请输入关键词或选择筛选条件";
inline constexpr std::string_view kSearchShown = "已显示最近一次搜索结果";
inline constexpr std::string_view kSearchWait = "请稍等片刻再搜索";
inline constexpr std::string_view kNoPublicSet = "该谱面没有公开谱包 ID，请使用本地导入";
inline constexpr std::string_view kDirectLookup = "已按 bid 或链接直接定位，未使用其他筛选";
inline constexpr std::string_view kSearchFailed = "搜索失败，请重试";
inline constexpr std::string_view kMapUnavailable = "这张谱面暂不可用，可以选择其他难度";
inline constexpr std::string_view kDetailFailed = "读取谱面详情失败";
inline constexpr std::string_view kFiltersReset = "已重置筛选";
inline constexpr std::string_view kStarsLabel = "星级";
inline constexpr std::string_view kLengthLabel = "时长";
inline constexpr std::string_view kResetFailed = "无法重置旧 osu! 配置";
inline constexpr std::string_view kClearFailed = "清除失败";
inline constexpr std::string_view kReconfigureApi = "请重新配置 osu! API";
inline constexpr std::string_view kEncodeFailed = "无法编码配置";
inline constexpr std::string_view kSecureSaveFailed = "安全保存失败";
inline constexpr std::string_view kBadAuthAddress = "授权地址无效";
inline constexpr std::string_view kAuthAddressRefused = "授权地址无效，已停止打开";
inline constexpr std::string_view kVeyraNotPublic = "veyra暂不允许公开查询，请稍后重试";
inline constexpr std::string_view kVeyraReplyUnreadable = "veyra响应格式无法识别";
inline constexpr std::string_view kVeyraNoProfile = "veyra未返回有效的公开资料";
inline constexpr std::string_view kVeyraPlayerMismatch = "veyra玩家资料不一致，请重新关联";
inline constexpr std::string_view kVeyraScoreOwnerMismatch = "veyra成绩所属玩家不一致";
inline constexpr std::string_view kVeyraMapNotFound = "veyra找不到该谱面";
inline constexpr std::string_view kVeyraMapMismatch = "veyra谱面校验不一致，已保留原资料";
inline constexpr std::string_view kVeyraPlayerNotFound = "veyra找不到该玩家";
inline constexpr std::string_view kVeyraTooFrequent = "veyra请求过于频繁，请稍后重试";
inline constexpr std::string_view kArtworkUnconfirmed = "尚未确认官方曲绘";
inline constexpr std::string_view kArtworkCheckTimedOut = "曲绘资料核验超时";
inline constexpr std::string_view kArtworkUnavailable = "曲绘资料暂时无法加载";
inline constexpr std::string_view kArtworkNotCached = "曲绘已加载，本机缓存未能保存";
inline constexpr std::string_view kVeyraNotALink = "请输入veyra玩家主页链接";
inline constexpr std::string_view kVeyraBadUid = "请输入有效的veyra UID";
inline constexpr std::string_view kVeyraBadName = "请输入2–15位veyra用户名，纯数字用户名请选择用户名方式";
inline constexpr std::string_view kVeyraScoreUnreadable = "veyra成绩格式无法识别";
inline constexpr std::string_view kVeyraModeMismatch = "veyra成绩模式不一致";
inline constexpr std::string_view kVeyraNoUid = "veyra未提供可查询的玩家UID";
inline constexpr std::string_view kVeyraNoName = "veyra缺少玩家名称";
inline constexpr std::string_view kVeyraLoadFailed = "veyra本机关联暂不可用，可重新关联；官网资料不受影响";
inline constexpr std::string_view kVeyraLinkFirst = "请先关联veyra公开玩家资料";
inline constexpr std::string_view kVeyraRefreshTimedOut = "veyra刷新超时，已保留上次成绩";
inline constexpr std::string_view kVeyraRefreshFailed = "veyra刷新失败，已保留上次成绩";
inline constexpr std::string_view kVeyraChoiceUnsaved = "veyra选择未能保存在本机，请重试";
inline constexpr std::string_view kVeyraUnsaved = "veyra资料未能保存在本机，请检查存储空间";
inline constexpr std::string_view kVeyraCacheUndeleted = "veyra本机成绩缓存未能删除，请重试";
inline constexpr std::string_view kVeyraTooLarge = "veyra本地缓存超过上限，本次成绩仍可查看";
inline constexpr std::string_view kVeyraUnreadable = "veyra本机关联无法读取，请重新关联";

/// "请求过于频繁，请N秒后重试", with the seconds the server asked to wait.
[[nodiscard]] std::string retryAfter(std::string_view seconds);
/// An official request's failure with its HTTP status.
[[nodiscard]] std::string officialHttpFailed(std::string_view status);
/// A private-server request's failure with its HTTP status.
[[nodiscard]] std::string veyraHttpFailed(std::string_view status);
/// A range bound that is not a non-negative number, named by its field.
[[nodiscard]] std::string notNonNegative(std::string_view label);
/// A range whose lower bound is above its upper one, named by its field.
[[nodiscard]] std::string boundsReversed(std::string_view label);
/// A player page link on neither of the private server's hosts.
[[nodiscard]] std::string onlyHosts(std::string_view host, std::string_view alternateHost);

/// The search sheet's options: value and label.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kStatusOptions { { { "any", "全部状态" },
    { "leaderboard", "有排行榜" }, { "ranked", "Ranked" }, { "qualified", "Qualified" }, { "loved", "Loved" },
    { "pending", "Pending" }, { "wip", "WIP" }, { "graveyard", "Graveyard" } } };

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kSortOptions {
    { { "relevance_desc", "相关度" }, { "updated_desc", "最近更新" }, { "ranked_desc", "最近上榜" },
        { "difficulty_asc", "星级从低到高" }, { "difficulty_desc", "星级从高到低" }, { "plays_desc", "游玩次数" },
        { "favourites_desc", "收藏数" }, { "rating_desc", "评分" }, { "title_asc", "曲名 A—Z" },
        { "artist_asc", "艺术家 A—Z" }, { "creator_asc", "谱师 A—Z" } }
};

inline constexpr std::array<std::pair<std::int32_t, std::string_view>, 14> kGenreOptions { { { 0, "全部流派" },
    { 1, "未指定" }, { 2, "游戏" }, { 3, "动漫" }, { 4, "摇滚" }, { 5, "流行" }, { 6, "其他" }, { 7, "趣味" },
    { 9, "Hip Hop" }, { 10, "电子" }, { 11, "金属" }, { 12, "古典" }, { 13, "民谣" }, { 14, "爵士" } } };

inline constexpr std::array<std::pair<std::int32_t, std::string_view>, 15> kLanguageOptions { { { 0, "全部语言" },
    { 1, "未指定" }, { 2, "英语" }, { 3, "日语" }, { 4, "中文" }, { 5, "纯音乐" }, { 6, "韩语" }, { 7, "法语" },
    { 8, "德语" }, { 9, "瑞典语" }, { 10, "西班牙语" }, { 11, "意大利语" }, { 12, "俄语" }, { 13, "波兰语" },
    { 14, "其他" } } };

} // namespace osu::online::texts
