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

QString PersonalTexts::defaultName()
{
    return QStringLiteral("DJMAX 玩家");
}

QString PersonalTexts::feedbackMail()
{
    return QStringLiteral("BUG 反馈邮箱");
}

QString PersonalTexts::dataSources()
{
    return QStringLiteral("数据来源");
}

QString PersonalTexts::archiveNote()
{
    return QStringLiteral("曲库、分层、曲绘、成绩、DJ CLASS 与 Tier");
}

QString PersonalTexts::archiveApi()
{
    return QStringLiteral("V-ARCHIVE API 文档");
}

QString PersonalTexts::patternApi()
{
    return QStringLiteral("EZ2PATTERN API 文档");
}

QString PersonalTexts::steamNote()
{
    return QStringLiteral("商品、价格与通行证公告");
}

QString PersonalTexts::heybox()
{
    return QStringLiteral("小黑盒");
}

QString PersonalTexts::heyboxNote()
{
    return QStringLiteral("Steam 历史价格与备用参考价 · 按地区原币显示");
}

QString PersonalTexts::openSource()
{
    return QStringLiteral("开源项目");
}

QString PersonalTexts::artworkNote()
{
    return QStringLiteral("段位徽章、星级与达成图案 · 项目生成的素材 · MIT · ");
}

QString PersonalTexts::noInAppUpdate()
{
    return QStringLiteral("桌面版不提供应用内更新 · 新版本请前往官网下载页");
}

QString PersonalTexts::disclaimer()
{
    return QStringLiteral("玩家工具，与游戏官方无隶属关系");
}

QString PersonalTexts::authorAndFeedback()
{
    return QStringLiteral("作者与反馈");
}

QString PersonalTexts::githubIssues()
{
    return QStringLiteral("GitHub 问题反馈");
}

QString PersonalTexts::feedbackGroup()
{
    return QStringLiteral("反馈QQ群");
}

QString PersonalTexts::projectAndDownload()
{
    return QStringLiteral("项目与下载");
}

QString PersonalTexts::zozDownload()
{
    return QStringLiteral("ZOZ 下载");
}

QString PersonalTexts::githubDownload()
{
    return QStringLiteral("GitHub 下载");
}

QString PersonalTexts::patternNote(const QString& songs)
{
    return QStringLiteral("BPM、总音符数、时长、Steam 收录日期与韩英曲名 · 本地资料覆盖 ") + songs
        + QStringLiteral(" 首；未知值显示 —");
}

QString PersonalTexts::radarNote(const QString& fetchedAt, const QString& charts)
{
    return QStringLiteral("谱面特征 · 本地快照 ") + fetchedAt + QStringLiteral(" · ") + charts
        + QStringLiteral(" 个谱面有标注，缺项未知");
}

QString PersonalTexts::glassNote(const QString& qtVersion)
{
    return QStringLiteral("液态玻璃界面 · Qt Quick ") + qtVersion + QStringLiteral(" · LGPL-3.0");
}

QString PersonalTexts::author(const QString& name)
{
    return QStringLiteral("作者 · ") + name;
}

QString PersonalTexts::qqRule()
{
    return QStringLiteral("QQ号为5～11位数字，首位不为0");
}

QString PersonalTexts::collapse()
{
    return QStringLiteral("收起");
}

QString PersonalTexts::editProfile()
{
    return QStringLiteral("编辑资料");
}

QString PersonalTexts::saving()
{
    return QStringLiteral("保存中…");
}

QString PersonalTexts::save()
{
    return QStringLiteral("保存");
}

QString PersonalTexts::saved()
{
    return QStringLiteral("已保存");
}

QString PersonalTexts::savedAvatarKept()
{
    return QStringLiteral("已保存；旧头像缓存清理失败");
}

QString PersonalTexts::tokenLabel()
{
    return QStringLiteral("用户查询 Token");
}

QString PersonalTexts::nicknameLabel()
{
    return QStringLiteral("V-ARCHIVE 昵称");
}

QString PersonalTexts::tokenHint()
{
    return QStringLiteral("在 V-ARCHIVE My Page 生成");
}

QString PersonalTexts::hexRule()
{
    return QStringLiteral("请输入六位十六进制颜色，如 #D8DFEC");
}

QString PersonalTexts::saveFailed()
{
    return QStringLiteral("保存失败，请重试");
}

QString PersonalTexts::settingsNotSaved()
{
    return QStringLiteral("设置未保存，请重试");
}

QString PersonalTexts::fillIdentity()
{
    return QStringLiteral("请填写昵称或Token，也可以暂时先看看");
}

QString PersonalTexts::onboardingNotSaved()
{
    return QStringLiteral("配置未保存，请重试或暂时先看看");
}

QString PersonalTexts::connectionNotSaved()
{
    return QStringLiteral("配置未保存");
}

QString PersonalTexts::leaveFailed()
{
    return QStringLiteral("退出失败，请重试");
}

QString PersonalTexts::aboutUnreadable()
{
    return QStringLiteral("关于页资料暂时无法读取，请重试");
}

QString PersonalTexts::tokenKept()
{
    return QStringLiteral("已配置Token；保持不变时无需重新填写");
}

QString PersonalTexts::notBound()
{
    return QStringLiteral("尚未绑定");
}

QString PersonalTexts::bindHint()
{
    return QStringLiteral("填写V-ARCHIVE昵称或查询Token后保存");
}

QString PersonalTexts::filledIn(const QString& nickname)
{
    return QStringLiteral("已填写：") + nickname;
}

QString PersonalTexts::squarePosition(int saturation, int brightness)
{
    return QStringLiteral("饱和度 ") + QString::number(saturation) + QStringLiteral("%，明度 ")
        + QString::number(brightness) + QLatin1Char('%');
}

QString PersonalTexts::followSystem()
{
    return QStringLiteral("跟随系统");
}

QString PersonalTexts::dark()
{
    return QStringLiteral("深色");
}

QString PersonalTexts::light()
{
    return QStringLiteral("浅色");
}

QString PersonalTexts::gold()
{
    return QStringLiteral("金色");
}

QString PersonalTexts::sakura()
{
    return QStringLiteral("樱花粉");
}

QString PersonalTexts::silver()
{
    return QStringLiteral("银白");
}

QString PersonalTexts::koreanTitles()
{
    return QStringLiteral("韩文曲名");
}

QString PersonalTexts::englishTitles()
{
    return QStringLiteral("英文曲名");
}

QString PersonalTexts::scrollBlur()
{
    return QStringLiteral("顶部滚动模糊");
}

QString PersonalTexts::glassFrost()
{
    return QStringLiteral("玻璃磨砂");
}

QString PersonalTexts::displayMode()
{
    return QStringLiteral("显示模式");
}

QString PersonalTexts::accentColour()
{
    return QStringLiteral("主题色");
}

QString PersonalTexts::chooseAccent()
{
    return QStringLiteral("选择自己的主题颜色");
}

QString PersonalTexts::titleLanguage()
{
    return QStringLiteral("曲名语言");
}

QString PersonalTexts::titleLanguageNote()
{
    return QStringLiteral("曲名对照：EZ2PATTERN · 缺译名保留原名 · 两种名称都可搜索");
}

QString PersonalTexts::glassEffects()
{
    return QStringLiteral("玻璃效果");
}

QString PersonalTexts::guest()
{
    return QStringLiteral("游客");
}

QString PersonalTexts::noArchive()
{
    return QStringLiteral("未配置 V-ARCHIVE 查分");
}

QString PersonalTexts::showingCached()
{
    return QStringLiteral("刷新未完成 · 当前展示缓存成绩");
}

QString PersonalTexts::noScoresYet()
{
    return QStringLiteral("暂未取得成绩 · 可刷新或核对查分配置");
}

QString PersonalTexts::refreshing()
{
    return QStringLiteral("刷新中");
}

QString PersonalTexts::refreshScores()
{
    return QStringLiteral("刷新成绩");
}

QString PersonalTexts::accountGroup()
{
    return QStringLiteral("账号");
}

QString PersonalTexts::recordsGroup()
{
    return QStringLiteral("记录");
}

QString PersonalTexts::settingsGroup()
{
    return QStringLiteral("设置");
}

QString PersonalTexts::accountCenter()
{
    return QStringLiteral("账号中心");
}

QString PersonalTexts::favorites()
{
    return QStringLiteral("收藏");
}

QString PersonalTexts::growthRecords()
{
    return QStringLiteral("成长记录");
}

QString PersonalTexts::scoreStats()
{
    return QStringLiteral("成绩统计");
}

QString PersonalTexts::help()
{
    return QStringLiteral("帮助");
}

QString PersonalTexts::about()
{
    return QStringLiteral("关于");
}

} // namespace account::ui::personal
