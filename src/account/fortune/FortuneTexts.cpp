#include "account/fortune/FortuneTexts.h"

#include <cstddef>

namespace account::fortune {

namespace {

// Each pool is one text of 30 lines, "宜|忌" per line, split when first used.
constexpr std::string_view DJMAX_POOL = "选首熟歌热热手|第一首就硬上SC\n"
                                        "从舒服的键位开场|热身就和满分较劲\n"
                                        "打一首会跟着哼的歌|一开场就给自己加码\n"
                                        "先找回熟悉的手感|还没坐稳就开始冲分\n"
                                        "从能稳住的谱面开始|把热身打成最终决战\n"
                                        "把容易丢准的地方打稳|为了连击忘了节奏\n"
                                        "听清节奏再按|眼里只有DJ POWER\n"
                                        "复习一首熟悉的SC|一遍失误就否定手感\n"
                                        "练一段总差一点的节奏|整首歌都紧绷着\n"
                                        "稳稳打完一首|把PP当作开局承诺\n"
                                        "翻一首差点收掉的老歌|收歌前先宣布必收\n"
                                        "看看B30里的老朋友|只盯最难的那一首\n"
                                        "挑一首差点MC的歌|一断就急着重开\n"
                                        "回访收藏夹里的旧债|同时给自己立十个目标\n"
                                        "把差一点的地方再听一遍|拿昨天的失误吓今天的自己\n"
                                        "试一首没打过的歌|把第一次见谱当考试\n"
                                        "给B70一个新候选|无休止地硬凹一首\n"
                                        "挑战一点点舒适区之外|突然把难度拉满\n"
                                        "找首喜欢的曲子试SC|只因为数字大就硬上\n"
                                        "给自己一次认真尝试|一把没涨就判定白打\n"
                                        "看清断连的那一段|连断在哪都没看就重来\n"
                                        "回看准度波动的地方|把所有失误归咎于判定\n"
                                        "记住今天打顺的部分|只记得最后那个失误\n"
                                        "换首熟歌整理手感|卡住后越打越急\n"
                                        "把目标缩小到一小段|一次解决全部短板\n"
                                        "听一首最喜欢的歌|把每一把都打成冲分局\n"
                                        "轻松打几首熟歌|用再打一把拖延睡觉\n"
                                        "给紧绷的手指放个假|为了清债忘记休息\n"
                                        "按喜欢选歌|按别人的进度催自己\n"
                                        "在一首好歌后收工|把开心也交给DJ POWER评判";

constexpr std::string_view OSU_POOL = "从熟悉的谱面开场|第一张图就拉满难度\n"
                                      "先找回{focus}的感觉|还没热身就急着Retry\n"
                                      "挑一张喜欢的老图|把热身也当作BP冲刺\n"
                                      "慢慢进入打歌状态|一开局就给自己立满旗\n"
                                      "从能稳住的难度开始|第一把失误就说手感没了\n"
                                      "把{focus}打稳|{pitfall}\n"
                                      "听清节奏再出手|只盯着PP数字\n"
                                      "练一段容易丢准的地方|为了连击越打越紧\n"
                                      "认真打完一张熟图|一失误就急着Retry\n"
                                      "给{focus}一点耐心|越急越和判定较劲\n"
                                      "翻翻旧BP再试一回|开打前就宣布必出新BP\n"
                                      "找张差一点FC的图|一次断连就无限重开\n"
                                      "回访收藏夹里的老朋友|只追星级最高的那张\n"
                                      "把差一点的地方再练一遍|同时欠下十张图的债\n"
                                      "重打一张喜欢的老图|拿旧失误预言这一把\n"
                                      "试一张没玩过的图|把初见打成资格考试\n"
                                      "给BP列表一个新候选|只为PP忽略喜欢的歌\n"
                                      "探索一点新节奏|突然跳太多难度\n"
                                      "练练{focus}|{pitfall}\n"
                                      "挑一张有点挑战的图|一把没提升就算白打\n"
                                      "回看刚才断掉的那段|不看原因就一直Retry\n"
                                      "找找{focus}不稳的地方|{pitfall}\n"
                                      "记下今天打顺的节奏|只记住最后一次Miss\n"
                                      "换张熟图整理状态|卡住后继续加码\n"
                                      "把练习目标缩到一小段|一口气补齐所有短板\n"
                                      "打几张单纯喜欢的图|把每一把都算成PP任务\n"
                                      "在喜欢的音乐里放松|用最后一把无限续杯\n"
                                      "给手和注意力休个假|为了清图忘了休息\n"
                                      "按心情选一张图|和别人的进度赛跑\n"
                                      "在满意的一首后收工|把快乐全交给结算页";

constexpr std::string_view LIFE_POOL = "给今天留点准备时间|刚开始就安排太满\n"
                                       "整理一个顺手的小角落|还没开始就急着下结论\n"
                                       "慢慢吃完一顿饭|一边赶路一边催自己\n"
                                       "从一件顺手的小事开始|拿别人的节奏催自己\n"
                                       "出门前确认随身物品|把早上的忙乱带一整天\n"
                                       "专心做完手边的一件事|同时开太多待办\n"
                                       "把想说的话慢慢讲清楚|话还没听完就抢答\n"
                                       "给重要的小事多留一分钟|为了赶快反复返工\n"
                                       "认真听完一段分享|一心多用忘记回应\n"
                                       "把自己的安排写下来|什么都靠脑内缓存\n"
                                       "完成一件搁着的小事|睡前再刷“五分钟”\n"
                                       "回复一条惦记着的消息|把小事攒成大待办\n"
                                       "翻翻收藏里真正想看的内容|收藏完就当自己看过\n"
                                       "整理一处总想收拾的地方|一口气给自己立十个目标\n"
                                       "给一件旧计划一个小开头|拿昨天的失误吓今天的自己\n"
                                       "试试没听过的新歌|把第一次尝试当考试\n"
                                       "主动说一句友好的话|还没开始就替自己判输\n"
                                       "给今天换一点小花样|因为一次不顺就全盘否定\n"
                                       "分享一个有趣的小发现|为了比较忘了自己的喜好\n"
                                       "留点时间给好奇心|把所有空档都塞满\n"
                                       "记下今天做成的一件事|只记得最后那个小失误\n"
                                       "停一会儿理清自己的想法|在气头上急着回复\n"
                                       "看看哪种节奏让自己舒服|反复回放同一个尴尬瞬间\n"
                                       "把大目标拆成一个小步骤|一次要求自己解决全部问题\n"
                                       "给自己一句不敷衍的鼓励|把休息也变成自我批评\n"
                                       "留一段不用赶时间的空档|把每一分钟都排成任务\n"
                                       "在舒服的时间收工|用最后五分钟无限续杯\n"
                                       "认真享受一顿喜欢的饭|忙起来就忘记照顾自己\n"
                                       "按自己的喜好做件小事|跟别人的进度赛跑\n"
                                       "带着一件开心的小事入睡|把快乐交给别人的评价";

std::vector<FortuneRow> splitPool(std::string_view pool)
{
    std::vector<FortuneRow> rows;
    rows.reserve(30);
    while (!pool.empty()) {
        const std::size_t end = pool.find('\n');
        const std::string_view line = pool.substr(0, end);
        const std::size_t bar = line.find('|');
        rows.push_back(FortuneRow { std::string(line.substr(0, bar)), std::string(line.substr(bar + 1)) });
        pool = end == std::string_view::npos ? std::string_view() : pool.substr(end + 1);
    }
    return rows;
}

} // namespace

const std::array<std::string, 5>& fortuneGradeNames()
{
    static const std::array<std::string, 5> names { "大吉", "中吉", "小吉", "平稳", "小憩" };
    return names;
}

const std::array<std::string, 6>& fortuneStatusTitles()
{
    static const std::array<std::string, 6> titles { "从容开场，慢慢升温", "小事稳稳，节奏顺顺", "小事顺手，打歌顺心",
        "给今天一点新鲜感", "停一拍，也是在前进", "日子放松，打歌随心" };
    return titles;
}

const std::vector<FortuneRow>& djmaxFortunePool()
{
    static const std::vector<FortuneRow> rows = splitPool(DJMAX_POOL);
    return rows;
}

const std::vector<FortuneRow>& osuFortunePool()
{
    static const std::vector<FortuneRow> rows = splitPool(OSU_POOL);
    return rows;
}

const std::vector<FortuneRow>& lifeFortunePool()
{
    static const std::vector<FortuneRow> rows = splitPool(LIFE_POOL);
    return rows;
}

const std::array<std::string, 6>& djmaxLifeLines()
{
    static const std::array<std::string, 6> lines { "先把日子过顺，再把节奏接住。",
        "生活不用一遍满分，打歌也可以慢慢练准。", "今天不必事事满分，收掉一首旧债也算赚到。",
        "给生活一点新鲜感，给B70一个新朋友。", "小事想明白一点，旧歌也许就打顺一点。",
        "日子和曲库都很长，今天开心就好。" };
    return lines;
}

const std::array<std::string, 6>& osuLifeLines()
{
    static const std::array<std::string, 6> lines { "日子慢慢热身，第一张图也不着急。", "{lifeModeLine}",
        "清掉一件小待办，再和旧BP打个招呼。", "生活留点好奇，初见留点惊喜。", "小事想通一点，下一张图也从容一点。",
        "生活留点空档，喜欢的歌随时都在。" };
    return lines;
}

RulesetWording rulesetWording(std::string_view ruleset)
{
    if (ruleset == "taiko") {
        return { { "连打与节奏", "只顾连打忘了换节奏", "跟着节奏走，别和鼓点抢跑。" }, "生活慢慢来，鼓点稳稳接。" };
    }
    if (ruleset == "fruits") {
        return { { "接果与走位", "为了远处的果子乱了走位", "看好路线，一个一个接住。" },
            "生活慢慢来，眼前的果子一个个接。" };
    }
    if (ruleset == "mania") {
        return { { "长条与准度", "长条还没结束就急着松手", "长条按到尾，别急着下班。" }, "生活慢慢来，长条按到尾。" };
    }
    return { { "跳与滑条", "只顾追下一跳忘了滑条尾", "先走稳这一段，再追下一跳。" }, "生活慢慢来，滑条好好跟到尾。" };
}

std::string replaceAll(std::string_view text, std::string_view placeholder, std::string_view value)
{
    if (placeholder.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, from)) {
        out.append(text.substr(from, at - from));
        out.append(value);
        from = at + placeholder.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string fillTemplate(const TemplateTriple& triple, std::string_view text)
{
    const std::string focus = replaceAll(text, "{focus}", triple[0]);
    const std::string pitfall = replaceAll(focus, "{pitfall}", triple[1]);
    return replaceAll(pitfall, "{modeLine}", triple[2]);
}

} // namespace account::fortune
