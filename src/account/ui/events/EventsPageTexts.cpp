/*
 * Supplies the Chinese wording of the events pages, one static function per label or sentence. The
 * functions down to signInForPast return fixed text; from submitEndsAt on, they join fixed pieces
 * with the values passed in. No state is kept, so calls may come in any order and from any thread.
 * QStringLiteral takes only literals, which is why values are joined with + and the blanks between
 * the parts sit inside the pieces. The text is not ASCII, so the compiler must read this source in
 * the encoding it is saved in.
 */
#include "account/ui/events/EventsPageTexts.h"

namespace account::ui::events {

QString EventsPageTexts::pageTitle()
{
    // The characters are laid out as UTF-16 at compile time, so the return allocates nothing; a
    // caller that changes its string gets a copy, and the literal stays as it is.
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
    // The five minutes are part of the sentence, so a different lifetime of the code needs an edit
    // here as well.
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
    // The range is only told to the user here; EventsPanelController::setAccuracy hands typed text
    // on as it is.
    return QStringLiteral("准度目标（可选，0—100）");
}

QString EventsPageTexts::goalNotesLabel()
{
    return QStringLiteral("补充说明");
}

QString EventsPageTexts::goalHint()
{
    // Tells that an administrator grants the points and nothing is scored automatically.
    // settlingStatus and reachedNote say the same in other words, so a change of that rule touches
    // all three.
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
    // Two adjacent literals make one string, and the join adds no blank: "文字" and "清楚" read on as
    // "文字清楚". A blank at either edge would show on screen. The limit of 6 photos is prose too and
    // has to follow the real limit by hand.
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
    // Sends the user to cancel the upload before editing, which is what photoCancelUpload's label
    // offers; reword the two together.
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

QString EventsPageTexts::starts()
{
    return QStringLiteral("开始");
}

QString EventsPageTexts::submitClosing()
{
    return QStringLiteral("截止提交");
}

QString EventsPageTexts::ended()
{
    return QStringLiteral("已结束");
}

QString EventsPageTexts::cancelledStatus()
{
    return QStringLiteral("报名已取消 · 原记录和积分保留，如需恢复请联系管理员。");
}

QString EventsPageTexts::endedStatus()
{
    return QStringLiteral("已结束 · 保留历史记录和积分。");
}

QString EventsPageTexts::withdrawnStatus()
{
    return QStringLiteral("已撤回 · 保留本人已有记录。");
}

QString EventsPageTexts::settlingStatus()
{
    return QStringLiteral("结算中 · 等待管理员审核和发放积分。");
}

QString EventsPageTexts::notOpenStatus()
{
    return QStringLiteral("当前未开放提交，可查看已有参与记录。");
}

QString EventsPageTexts::notAllowedStatus()
{
    return QStringLiteral("当前账号未开放活动参与，仍可查看说明和已有记录。");
}

QString EventsPageTexts::lockedNote()
{
    return QStringLiteral("本人不能修改已选项目和目标；需要更正请联系管理员。");
}

QString EventsPageTexts::endedNote()
{
    return QStringLiteral("活动已结束，以上为保留的参与记录。");
}

QString EventsPageTexts::cancelledNote()
{
    return QStringLiteral("报名已取消，以上为保留的参与记录。");
}

QString EventsPageTexts::chooseNote()
{
    return QStringLiteral("选择参赛项目，确认目标后开始记录。");
}

QString EventsPageTexts::nextRoundNote()
{
    return QStringLiteral("上一项已由管理员确认完成，可以选择下一项。");
}

QString EventsPageTexts::finishedNote()
{
    return QStringLiteral("本次参与已完成，可以查看已有记录和积分。");
}

QString EventsPageTexts::noReference()
{
    return QStringLiteral("尚无当前键位查分参考，可以先查分，也可凭照片参加。");
}

QString EventsPageTexts::switchPlayer()
{
    return QStringLiteral("请切回报名时的查分玩家后刷新；暂时无参考也可以上传照片。");
}

QString EventsPageTexts::totalDjp()
{
    return QStringLiteral("当前总DJP");
}

QString EventsPageTexts::none()
{
    return QStringLiteral("暂无");
}

QString EventsPageTexts::target()
{
    return QStringLiteral("目标");
}

QString EventsPageTexts::remaining()
{
    return QStringLiteral("还差");
}

QString EventsPageTexts::reached()
{
    return QStringLiteral("已达到");
}

QString EventsPageTexts::reachedNote()
{
    // Reaching the target in the reference is not acceptance: photos and the review are still
    // asked for, so this must not read like finishedNote.
    return QStringLiteral("查分参考已达到目标，仍需提交照片并等待审核");
}

QString EventsPageTexts::targetText()
{
    return QStringLiteral("目标说明");
}

QString EventsPageTexts::targetRank()
{
    return QStringLiteral("目标大段");
}

QString EventsPageTexts::targetSingle()
{
    return QStringLiteral("单曲 DJP 目标");
}

QString EventsPageTexts::targetTotal()
{
    // The cap of 10000 is written into the label and is not taken from a constant.
    return QStringLiteral("目标总 DJ POWER（上限10000）");
}

QString EventsPageTexts::expiredBalance()
{
    return QStringLiteral("历史结余已失效，不可继续消费或带入下一场活动。");
}

QString EventsPageTexts::pointsPending()
{
    return QStringLiteral("积分待同步，以 Bot 确认结果为准；已有历史会保留。");
}

QString EventsPageTexts::pointsIncomplete()
{
    // Warns that the list below may be shorter than the real history, so its sum must not be
    // presented as the total.
    return QStringLiteral("旧记录不完整，无法确认全部累计积分；下方仅列出已明确归属的记录。");
}

QString EventsPageTexts::pastPoints()
{
    return QStringLiteral("历史积分");
}

QString EventsPageTexts::myPoints()
{
    return QStringLiteral("我的积分");
}

QString EventsPageTexts::balanceAtEnd()
{
    return QStringLiteral("结束时剩余");
}

QString EventsPageTexts::balanceNow()
{
    return QStringLiteral("当前剩余");
}

QString EventsPageTexts::choosePhotos()
{
    return QStringLiteral("选择照片");
}

QString EventsPageTexts::retryUpload()
{
    return QStringLiteral("重试本次上传");
}

QString EventsPageTexts::submitForReview()
{
    return QStringLiteral("提交审核");
}

QString EventsPageTexts::signInForHistory()
{
    return QStringLiteral("登录后查看我的历史");
}

QString EventsPageTexts::signInToJoin()
{
    return QStringLiteral("登录后参加");
}

QString EventsPageTexts::noHistoryHere()
{
    return QStringLiteral("当前账号没有可查看的参赛历史，请刷新活动列表。");
}

QString EventsPageTexts::loadingRecords()
{
    return QStringLiteral("正在载入我的参与记录");
}

QString EventsPageTexts::outsideSignup()
{
    return QStringLiteral("当前不在报名时间内。");
}

QString EventsPageTexts::notAllowed()
{
    return QStringLiteral("当前账号未开放活动参与。");
}

QString EventsPageTexts::newerRecords()
{
    return QStringLiteral("较新记录");
}

QString EventsPageTexts::olderRecords()
{
    return QStringLiteral("更早记录");
}

QString EventsPageTexts::noOpenEvents()
{
    return QStringLiteral("暂时没有开放的活动。");
}

QString EventsPageTexts::noPastEvents()
{
    return QStringLiteral("暂无参加过的历史活动。");
}

QString EventsPageTexts::signInForPast()
{
    return QStringLiteral("登录后查看曾参加过的历史活动。");
}

QString EventsPageTexts::submitEndsAt(const QString& time)
{
    // The blank that ends the literal is the only separator: "05-01 18:00" gives "提交截止 05-01
    // 18:00". An empty time leaves the label with a trailing blank.
    return QStringLiteral("提交截止 ") + time;
}

QString EventsPageTexts::startsAt(const QString& time)
{
    // Has its own copy of the word in starts(), so rewording one leaves the other as it was.
    return QStringLiteral("开始 ") + time;
}

QString EventsPageTexts::verifiedQq(const QString& qq)
{
    // Prints the number whole, as passed; shortening or masking it would be up to the caller.
    return QStringLiteral("已验证 QQ ") + qq;
}

QString EventsPageTexts::roundLocked(const QString& number)
{
    // The number comes as text, already formatted: "2" gives "第 2 轮 · 已锁定".
    return QStringLiteral("第 ") + number + QStringLiteral(" 轮 · 已锁定");
}

QString EventsPageTexts::roundGoal(const QString& number, const QString& goal)
{
    // Same beginning as roundLocked, with the goal in place of the lock mark: "2" and "9000" give
    // "第 2 轮 · 9000".
    return QStringLiteral("第 ") + number + QStringLiteral(" 轮 · ") + goal;
}

QString EventsPageTexts::takenAt(const QString& time)
{
    return QStringLiteral("参考采集于 ") + time;
}

QString EventsPageTexts::distance(const QString& remaining)
{
    // Inside this function the parameter hides the static remaining(), so the name means the
    // passed value. "12.5" gives "距离目标 12.5 DJP"; rounding and sign are settled before the call.
    return QStringLiteral("距离目标 ") + remaining + QStringLiteral(" DJP");
}

QString EventsPageTexts::referenceLine(const QString& nickname, const QString& total)
{
    // The nickname comes first and is not checked, so an empty one makes the line start with the
    // separator dot.
    return nickname + QStringLiteral(" · 参考总 DJ POWER：") + total;
}

QString EventsPageTexts::confirmedAt(const QString& time)
{
    // The full-width colon brings its own spacing, so no blank follows it, unlike the labels
    // joined with a blank.
    return QStringLiteral("最后确认：") + time;
}

QString EventsPageTexts::pointDetail(const QString& at, const QString& balance)
{
    return at + QStringLiteral(" · 变动后 ") + balance;
}

QString EventsPageTexts::pointsPager(int page, int pages)
{
    // The numbers are printed as given, so pages must be counted from one: 2 and 5 give "积分 2 /
    // 5", while a zero-based index would read one too low. QString::number writes plain digits
    // whatever the locale.
    return QStringLiteral("积分 ") + QString::number(page) + QStringLiteral(" / ") + QString::number(pages);
}

QString EventsPageTexts::uploadRate(const QString& size)
{
    // The size must bring its unit, as "/s" follows it directly: "1.2 MB" gives "上传确认速率 1.2 MB/s".
    return QStringLiteral("上传确认速率 ") + size + QStringLiteral("/s");
}

QString EventsPageTexts::uploadAmount(int percent, const QString& confirmed, const QString& total)
{
    // The percentage is not worked out from the two amounts, nor clamped, so the caller keeps them
    // in step: 40, "2 MB" and "5 MB" give "40% · 2 MB / 5 MB 已确认".
    return QString::number(percent) + QStringLiteral("% · ") + confirmed + QStringLiteral(" / ") + total
        + QStringLiteral(" 已确认");
}

QString EventsPageTexts::photosChosen(qsizetype count)
{
    // Takes a container's size without narrowing. 3 gives "已选 3 张，重新选择"; 0 would still offer to
    // choose again, where choosePhotos has the plain wording.
    return QStringLiteral("已选 ") + QString::number(count) + QStringLiteral(" 张，重新选择");
}

QString EventsPageTexts::submittedAt(const QString& time, const QString& revision)
{
    // Time and goal revision share one line: "05-01 18:00" and "3" give "提交于 05-01 18:00 · 目标修订
    // 3".
    return QStringLiteral("提交于 ") + time + QStringLiteral(" · 目标修订 ") + revision;
}

QString EventsPageTexts::reviewNote(const QString& note)
{
    // An empty note would leave the bare heading, so whether there is a note is for the caller to
    // check.
    return QStringLiteral("审核说明：") + note;
}

QString EventsPageTexts::historyPage(int page)
{
    // Names the current page only, counted from one like pointsPager, but without a total.
    return QStringLiteral("历史第 ") + QString::number(page) + QStringLiteral(" 页");
}

} // namespace account::ui::events
