#include "account/ui/events/EventsPageTexts.h"

namespace account::ui::events {

QString EventsPageTexts::pageTitle()
{
    return QStringLiteral("活动");
}

QString EventsPageTexts::back()
{
    return QStringLiteral("返回");
}

QString EventsPageTexts::currentEvents()
{
    return QStringLiteral("当前活动");
}

QString EventsPageTexts::pastEvents()
{
    return QStringLiteral("历史活动");
}

QString EventsPageTexts::refresh()
{
    return QStringLiteral("刷新");
}

QString EventsPageTexts::updateToTakePart()
{
    return QStringLiteral("请更新应用后参与此活动。");
}

QString EventsPageTexts::signInForRecords()
{
    return QStringLiteral("本人活动记录和积分需要登录tarn Wick账号。");
}

QString EventsPageTexts::finishedRounds()
{
    return QStringLiteral("已完成轮次");
}

QString EventsPageTexts::reload()
{
    return QStringLiteral("重新载入");
}

QString EventsPageTexts::previousPage()
{
    return QStringLiteral("上一页");
}

QString EventsPageTexts::nextPage()
{
    return QStringLiteral("下一页");
}

QString EventsPageTexts::rulesShow()
{
    return QStringLiteral("查看活动规则");
}

QString EventsPageTexts::rulesHide()
{
    return QStringLiteral("收起活动规则");
}

QString EventsPageTexts::submitEnds()
{
    return QStringLiteral("提交截止");
}

QString EventsPageTexts::reviewEnds()
{
    return QStringLiteral("结算截止");
}

QString EventsPageTexts::tracksHeading()
{
    return QStringLiteral("参赛项目");
}

QString EventsPageTexts::descriptionShow()
{
    return QStringLiteral("展开完整说明 ▾");
}

QString EventsPageTexts::descriptionHide()
{
    return QStringLiteral("收起说明 ▴");
}

QString EventsPageTexts::identityHeading()
{
    return QStringLiteral("我的活动身份");
}

QString EventsPageTexts::verifyHeading()
{
    return QStringLiteral("验证活动 QQ");
}

QString EventsPageTexts::verifyHint()
{
    return QStringLiteral("仅限活动 QQ 群成员验证。请在群内发送下方指令，Bot 会私发一个 5 分钟内有效的验证码。");
}

QString EventsPageTexts::copyCommand()
{
    return QStringLiteral("复制验证码指令");
}

QString EventsPageTexts::sendStep()
{
    return QStringLiteral("在所在群发送，等待Bot私发验证码");
}

QString EventsPageTexts::fillStep()
{
    return QStringLiteral("填写本人QQ号和验证码");
}

QString EventsPageTexts::ownQq()
{
    return QStringLiteral("本人QQ号");
}

QString EventsPageTexts::botCode()
{
    return QStringLiteral("Bot私发的验证码");
}

QString EventsPageTexts::verifySubmit()
{
    return QStringLiteral("验证并绑定");
}

QString EventsPageTexts::goalHeading()
{
    return QStringLiteral("选择参赛项目与目标");
}

QString EventsPageTexts::accuracyLabel()
{
    return QStringLiteral("准度目标（可选，0—100）");
}

QString EventsPageTexts::goalNotesLabel()
{
    return QStringLiteral("补充说明");
}

QString EventsPageTexts::goalHint()
{
    return QStringLiteral("积分由管理员审核并明确下发，系统不会自动判分。");
}

QString EventsPageTexts::goalConfirm()
{
    return QStringLiteral("确认项目与目标");
}

QString EventsPageTexts::lockTitle()
{
    return QStringLiteral("确认后本人不能修改");
}

QString EventsPageTexts::lockBack()
{
    return QStringLiteral("再检查一下");
}

QString EventsPageTexts::lockConfirm()
{
    return QStringLiteral("确认锁定");
}

QString EventsPageTexts::referenceHeading()
{
    return QStringLiteral("DJP 参考");
}

QString EventsPageTexts::referenceHint()
{
    return QStringLiteral("这里是本机查分参考，查询时间不能作为活动期内达成证明。");
}

QString EventsPageTexts::referenceRefresh()
{
    return QStringLiteral("刷新 DJMAX 查分参考");
}

QString EventsPageTexts::pointsEarned()
{
    return QStringLiteral("累计获得");
}

QString EventsPageTexts::operationsHeading()
{
    return QStringLiteral("积分下发记录");
}

QString EventsPageTexts::photoHeading()
{
    return QStringLiteral("提交成绩照片");
}

QString EventsPageTexts::photoHint()
{
    return QStringLiteral("支持JPG、PNG、WebP，每次最多6张。大照片会适度压缩后上传，电脑上的原照片不变；请确认成绩文字"
                          "清楚。无通行证SC15请按曲目分别记录。");
}

QString EventsPageTexts::photoChartLabel()
{
    return QStringLiteral("曲目／谱面（多首建议分别提交）");
}

QString EventsPageTexts::photoNoteLabel()
{
    return QStringLiteral("成绩说明／补充说明");
}

QString EventsPageTexts::pendingPhotos()
{
    return QStringLiteral("待提交照片");
}

QString EventsPageTexts::photoSavedNote()
{
    return QStringLiteral("已保存本次上传内容，可继续重试；修改内容前请先取消本次上传。");
}

QString EventsPageTexts::photoCancelUpload()
{
    return QStringLiteral("取消本次未完成上传，重新编辑");
}

QString EventsPageTexts::submittedPhotos()
{
    return QStringLiteral("已提交的成绩照片");
}

QString EventsPageTexts::withdrawUpload()
{
    return QStringLiteral("取消未完成的上传");
}

} // namespace account::ui::events
