#include "account/ui/personal/HelpTopics.h"

#include "core/record/HashCode.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <array>

namespace account::ui::personal {

namespace {

std::vector<HelpTopic> makeTopics()
{
    return {
        { "signup", "注册账号", "如何注册 V-ARCHIVE 账号？",
            { "tarn Wick 的成绩来自 V-ARCHIVE。V-ARCHIVE 账号只能在 Windows "
              "电脑上用它的客户端创建，网页和手机上不能直接注册。",
                "按下面的步骤创建账号并上传成绩，再回到“我的 → 查分玩家”填写昵称即可。" } },
        { "identity", "昵称与 Token", "绑定时填昵称还是 Token？",
            { "一般填写 V-ARCHIVE 昵称即可。这里的昵称是 V-ARCHIVE 网站上的昵称，不是 Steam 昵称。",
                "Token 是在 V-ARCHIVE 网站 My Page 生成的查询 Token。使用 Token 时会先确认账号，再查询成绩；Token "
                "只加密保存在本机，请不要公开给他人。",
                "需要更换时，在“我的 → 查分玩家”修改后点“保存并刷新”。" } },
        { "scores", "成绩没更新", "为什么查不到成绩或成绩没有更新？",
            { "tarn Wick 显示的是 V-ARCHIVE 上的记录，新成绩需要先用 V-ARCHIVE "
              "客户端上传，上传后在“我的”顶部点刷新按钮。",
                "刷新失败时会继续显示缓存成绩，并提示“当前展示缓存成绩”。请检查网络，或到“我的 → 查分玩家”核对昵称或 "
                "Token。",
                "成长记录从第一次成功查询开始积累；没有上传过的谱面会显示为未收录，并不代表没玩过。" } },
        { "avatar", "头像与昵称", "头像和昵称怎么设置？",
            // The local profile is edited at the head of the account centre; the My page has no row
            // of its own for it.
            { "在“我的 → 账号中心”填写 QQ "
              "号并保存，会读取该号码的公开头像；打开“我的”或“账号中心”时先显示缓存，成功检查满24小"
              "时再尝试更新，失败保留已有图片。",
                "不需要登录 QQ；留空则显示默认人像，暂不支持自定义图片。",
                "个人资料里的昵称只在本机显示，和查分玩家的 V-ARCHIVE 昵称相互独立。" } },
        { "guide", "使用引导", "怎样重新查看使用引导？",
            { "在“我的 → 关于”点“使用引导”即可重新查看。",
                "重新查看时，只要不修改绑定信息，原来的账号和已有成绩都不会改变。" } },
        // The desktop has no system installer to hand a download to: the page says where to get it.
        { "update", "检查更新", "怎样检查和安装新版本？",
            { "在“我的 → 关于”可以检查更新，并选择 ZOZ 或 GitHub 渠道。",
                "新版本需要手动下载：在官网下载页获取桌面版安装包后安装。" } },
        { "feedback", "问题反馈", "遇到问题怎样反馈？",
            { "在“我的 → 关于 → 作者与反馈”可以提交 GitHub 问题反馈、发送 BUG 反馈邮件或加入反馈 QQ 群。",
                "反馈时请不要公开自己的查询 Token。" } },
    };
}

constexpr std::array<std::string_view, 6> STEPS {
    "在打开的页面点“윈도우 클라이언트 가이드”旁边的“링크”，进入客户端说明页，按页面提示下载客户端压缩包。",
    "从官网取得客户端，在 Windows 电脑上完整解压后运行 v-archive.exe；无法运行时请参考官方客户端说明排查。",
    "首次运行时输入昵称即可创建账号，不需要密码。昵称就是账号，不能与他人重复：2～20 位韩文、英文、数字或 _ "
    "-，不能有空格。",
    "客户端文件夹里会生成 account.txt，请妥善保存。在客户端点“내 성과표 열기”（打开我的成绩表）首次登录网站后，可在 "
    "마이페이지（My Page）设置密码，方便找回账号。",
    "在游戏的选曲画面或结算画面按 Alt+PrtSc 截图，再按 Alt+Insert，客户端会识别并上传成绩。",
    "回到 tarn Wick 填写这个昵称（或 My Page 里生成的查询 Token），保存后即可查询成绩。",
};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> TROUBLES { {
    { "最低要求", "官方说明：Windows 10 及以上、语言设置为韩语、已安装 .NET Framework 4.7.2 或更高版本。" },
    { "无法运行或几秒后自动关闭",
        "先核实下载来自官网、压缩包已完整解压，并检查系统依赖；再按官方说明排查，不能仅凭退出就判断是安全软件拦截。" },
    { "account.txt 丢失",
        "官方建议在同一 IP 下尝试输入原昵称恢复；如果已设置密码，可登录网站后在 My Page 重新下载 "
        "account.txt。恢复结果以网站实际处理为准。" },
} };

QString helpText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace

std::int32_t HelpTopic::hashCode() const
{
    return core::HashCode().add(id).add(title).add(question).add(answer).value();
}

std::string HelpTopic::toString() const
{
    std::string paragraphs;
    for (const std::string& paragraph : answer) {
        paragraphs += paragraphs.empty() ? paragraph : ", " + paragraph;
    }
    return "HelpTopic(id=" + id + ", title=" + title + ", question=" + question + ", answer=[" + paragraphs + "])";
}

const std::vector<HelpTopic>& helpTopics()
{
    static const std::vector<HelpTopic> topics = makeTopics();
    return topics;
}

const HelpTopic& helpTopic(std::string_view id)
{
    for (const HelpTopic& topic : helpTopics()) {
        if (topic.id == id) {
            return topic;
        }
    }
    return helpTopics().front();
}

std::span<const std::string_view> signupSteps()
{
    return STEPS;
}

std::span<const std::pair<std::string_view, std::string_view>> signupTroubles()
{
    return TROUBLES;
}

QList<design::KeyedItem> helpItems()
{
    QVariantList rows;
    for (const HelpTopic& topic : helpTopics()) {
        QVariantMap row;
        row.insert(QStringLiteral("id"), QString::fromStdString(topic.id));
        row.insert(QStringLiteral("title"), QString::fromStdString(topic.title));
        row.insert(QStringLiteral("question"), QString::fromStdString(topic.question));
        rows.append(row);
    }
    return { { QStringLiteral("help-intro"), QStringLiteral("intro"), QStringLiteral("常见问题 · 点按查看解答") },
        { QStringLiteral("help-topics"), QStringLiteral("topics"), rows } };
}

QList<design::KeyedItem> helpDetailItems(std::string_view id)
{
    const HelpTopic& topic = helpTopic(id);
    QStringList paragraphs;
    for (const std::string& paragraph : topic.answer) {
        paragraphs.append(QString::fromStdString(paragraph));
    }
    QVariantMap answer;
    answer.insert(QStringLiteral("id"), QString::fromStdString(topic.id));
    answer.insert(QStringLiteral("question"), QString::fromStdString(topic.question));
    answer.insert(QStringLiteral("paragraphs"), paragraphs);
    QList<design::KeyedItem> items { { QStringLiteral("help-answer:") + QString::fromStdString(topic.id),
        QStringLiteral("answer"), answer } };
    if (topic.id == "signup") {
        items.append({ QStringLiteral("help-signup-guide"), QStringLiteral("signup-guide"), QVariant() });
        QVariantList troubles;
        for (const auto& [title, explanation] : signupTroubles()) {
            QVariantMap trouble;
            trouble.insert(QStringLiteral("title"), helpText(title));
            trouble.insert(QStringLiteral("explanation"), helpText(explanation));
            troubles.append(trouble);
        }
        items.append({ QStringLiteral("help-signup-trouble"), QStringLiteral("signup-trouble"), troubles });
    }
    return items;
}

} // namespace account::ui::personal
