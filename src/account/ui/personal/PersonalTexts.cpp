#include "PersonalTexts.h"

#include "account/ui/personal/HelpTopics.h"

namespace account::ui::personal {

QString PersonalTexts::guide()
{
    return QStringLiteral("使用引导");
}

QString PersonalTexts::darkPreview()
{
    return QStringLiteral("深色效果");
}

QString PersonalTexts::lightPreview()
{
    return QStringLiteral("浅色效果");
}

QString PersonalTexts::themeButton()
{
    return QStringLiteral("主题按钮");
}

QString PersonalTexts::accentText()
{
    return QStringLiteral("强调文字");
}

QString PersonalTexts::previousStep()
{
    return QStringLiteral("上一步");
}

QString PersonalTexts::signupTitle()
{
    return QStringLiteral("还没有 V-ARCHIVE 账号？");
}

QString PersonalTexts::signupNote()
{
    return QStringLiteral("账号只能在 Windows 电脑上用 V-ARCHIVE 客户端创建，网页和手机上不能直接注册。");
}

QString PersonalTexts::signupLink()
{
    return QStringLiteral("点击此处创建账号");
}

QString PersonalTexts::bindArchive()
{
    return QStringLiteral("绑定 V-ARCHIVE");
}

QString PersonalTexts::bindArchiveNote()
{
    return QStringLiteral("填写V-ARCHIVE网站昵称，不是Steam昵称。也可使用网站My Page中的查询Token。");
}

QString PersonalTexts::nextStep()
{
    return QStringLiteral("下一步");
}

QString PersonalTexts::justLook()
{
    return QStringLiteral("暂时先看看");
}

QString PersonalTexts::connectionStepNote()
{
    return QStringLiteral("下一步保留原账号和已有成绩；跳过不保存这次未提交的输入。");
}

QString PersonalTexts::appearanceTitle()
{
    return QStringLiteral("调整你的外观");
}

QString PersonalTexts::appearanceNote()
{
    return QStringLiteral("设置即时保存，之后也可在“我的 → 外观”随时修改。");
}

QString PersonalTexts::welcomeTitle()
{
    return QStringLiteral("欢迎使用 tarn Wick");
}

QString PersonalTexts::welcomeLine()
{
    return QStringLiteral("查分、选曲、发现下一步提升空间。");
}

QString PersonalTexts::libraryTitle()
{
    return QStringLiteral("曲库");
}

QString PersonalTexts::libraryText()
{
    return QStringLiteral("搜索歌曲、筛选谱面和收藏。");
}

QString PersonalTexts::scoresTitle()
{
    return QStringLiteral("成绩");
}

QString PersonalTexts::scoresText()
{
    return QStringLiteral("选择4B / 5B / 6B / 8B，刷新后查看B100与成长记录。");
}

QString PersonalTexts::planTitle()
{
    return QStringLiteral("吃分推荐");
}

QString PersonalTexts::planText()
{
    return QStringLiteral("设置最高10000的总DJ POWER目标，查看参考练习路线。");
}

QString PersonalTexts::startSetup()
{
    return QStringLiteral("开始设置");
}

QString PersonalTexts::signupStepsHeading()
{
    return QStringLiteral("注册步骤");
}

QStringList PersonalTexts::signupStepList()
{
    QStringList steps;
    for (const std::string_view step : signupSteps()) {
        steps.append(QString::fromUtf8(step.data(), static_cast<qsizetype>(step.size())));
    }
    return steps;
}

QString PersonalTexts::troubles()
{
    return QStringLiteral("遇到问题");
}

QString PersonalTexts::clientManual()
{
    return QStringLiteral("V-ARCHIVE 官方客户端说明");
}

QString PersonalTexts::nickname()
{
    return QStringLiteral("昵称");
}

QString PersonalTexts::demoMode()
{
    return QStringLiteral("演示模式");
}

QString PersonalTexts::saveAndRefresh()
{
    return QStringLiteral("保存并刷新");
}

QString PersonalTexts::leaveDemo()
{
    return QStringLiteral("退出演示模式");
}

QString PersonalTexts::profileIndependent()
{
    return QStringLiteral("本地头像昵称与查分玩家独立");
}

QString PersonalTexts::welcome()
{
    return QStringLiteral("欢迎使用");
}

QString PersonalTexts::readyLine()
{
    return QStringLiteral("准备好了，开始探索你的曲库吧。");
}

QString PersonalTexts::queryPlayer()
{
    return QStringLiteral("查分玩家");
}

QString PersonalTexts::appearance()
{
    return QStringLiteral("外观");
}

QString PersonalTexts::finishNote()
{
    return QStringLiteral("尚未绑定也能浏览曲库，之后可在“我的 → 查分玩家”配置。游玩后刷新成绩，才会记录新的进度。");
}

QString PersonalTexts::enterApp()
{
    return QStringLiteral("进入 tarn Wick");
}

QString PersonalTexts::qqAvatar()
{
    return QStringLiteral("QQ头像");
}

QString PersonalTexts::qqNumber()
{
    return QStringLiteral("QQ号（用于头像）");
}

QString PersonalTexts::custom()
{
    return QStringLiteral("自定义");
}

QString PersonalTexts::accentTitle()
{
    return QStringLiteral("自定义主题色");
}

QString PersonalTexts::accentNote()
{
    return QStringLiteral("只调整原有主题色区域，页面底色和正文保持不变。");
}

QString PersonalTexts::hue()
{
    return QStringLiteral("色相");
}

QString PersonalTexts::hexValue()
{
    return QStringLiteral("HEX 色值");
}

QString PersonalTexts::accentHint()
{
    return QStringLiteral("同一主色会分别适配深色和浅色显示。切换金色、樱花粉或银白即可恢复预设。");
}

QString PersonalTexts::cancel()
{
    return QStringLiteral("取消");
}

QString PersonalTexts::apply()
{
    return QStringLiteral("应用");
}

QString PersonalTexts::retry()
{
    return QStringLiteral("重试");
}

QString PersonalTexts::manualAddress(const QString& address) const
{
    return QStringLiteral("韩文页面 · ") + address;
}

} // namespace account::ui::personal
