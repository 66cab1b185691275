/*
 * Offers the wording of the events pages to two kinds of reader. QML reads the labels listed as
 * properties through the one instance its engine creates, while C++ calls the static functions
 * without an instance. The properties are CONSTANT, so they have no change signal and a binding
 * keeps the text it first read; wording that varies at run time does not fit there. The functions
 * from starts() on have neither a property nor an invokable mark, so QML cannot reach them by
 * name.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <QtQml/qqmlregistration.h>

namespace account::ui::events {

/// The fixed labels of the events pages (headings, buttons, hints, placeholders), as the QML
/// singleton EventsPageTexts; texts built from the panel's data come with its items.
class EventsPageTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString pageTitle READ pageTitle CONSTANT FINAL)
    Q_PROPERTY(QString back READ back CONSTANT FINAL)
    Q_PROPERTY(QString currentEvents READ currentEvents CONSTANT FINAL)
    Q_PROPERTY(QString pastEvents READ pastEvents CONSTANT FINAL)
    Q_PROPERTY(QString refresh READ refresh CONSTANT FINAL)
    Q_PROPERTY(QString updateToTakePart READ updateToTakePart CONSTANT FINAL)
    Q_PROPERTY(QString signInForRecords READ signInForRecords CONSTANT FINAL)
    Q_PROPERTY(QString finishedRounds READ finishedRounds CONSTANT FINAL)
    Q_PROPERTY(QString reload READ reload CONSTANT FINAL)
    Q_PROPERTY(QString previousPage READ previousPage CONSTANT FINAL)
    Q_PROPERTY(QString nextPage READ nextPage CONSTANT FINAL)
    Q_PROPERTY(QString rulesShow READ rulesShow CONSTANT FINAL)
    Q_PROPERTY(QString rulesHide READ rulesHide CONSTANT FINAL)
    Q_PROPERTY(QString submitEnds READ submitEnds CONSTANT FINAL)
    Q_PROPERTY(QString reviewEnds READ reviewEnds CONSTANT FINAL)
    Q_PROPERTY(QString tracksHeading READ tracksHeading CONSTANT FINAL)
    Q_PROPERTY(QString descriptionShow READ descriptionShow CONSTANT FINAL)
    Q_PROPERTY(QString descriptionHide READ descriptionHide CONSTANT FINAL)
    Q_PROPERTY(QString identityHeading READ identityHeading CONSTANT FINAL)
    Q_PROPERTY(QString verifyHeading READ verifyHeading CONSTANT FINAL)
    Q_PROPERTY(QString verifyHint READ verifyHint CONSTANT FINAL)
    Q_PROPERTY(QString copyCommand READ copyCommand CONSTANT FINAL)
    Q_PROPERTY(QString sendStep READ sendStep CONSTANT FINAL)
    Q_PROPERTY(QString fillStep READ fillStep CONSTANT FINAL)
    Q_PROPERTY(QString ownQq READ ownQq CONSTANT FINAL)
    Q_PROPERTY(QString botCode READ botCode CONSTANT FINAL)
    Q_PROPERTY(QString verifySubmit READ verifySubmit CONSTANT FINAL)
    Q_PROPERTY(QString goalHeading READ goalHeading CONSTANT FINAL)
    Q_PROPERTY(QString accuracyLabel READ accuracyLabel CONSTANT FINAL)
    Q_PROPERTY(QString goalNotesLabel READ goalNotesLabel CONSTANT FINAL)
    Q_PROPERTY(QString goalHint READ goalHint CONSTANT FINAL)
    Q_PROPERTY(QString goalConfirm READ goalConfirm CONSTANT FINAL)
    Q_PROPERTY(QString lockTitle READ lockTitle CONSTANT FINAL)
    Q_PROPERTY(QString lockBack READ lockBack CONSTANT FINAL)
    Q_PROPERTY(QString lockConfirm READ lockConfirm CONSTANT FINAL)
    Q_PROPERTY(QString referenceHeading READ referenceHeading CONSTANT FINAL)
    Q_PROPERTY(QString referenceHint READ referenceHint CONSTANT FINAL)
    Q_PROPERTY(QString referenceRefresh READ referenceRefresh CONSTANT FINAL)
    Q_PROPERTY(QString pointsEarned READ pointsEarned CONSTANT FINAL)
    Q_PROPERTY(QString operationsHeading READ operationsHeading CONSTANT FINAL)
    Q_PROPERTY(QString photoHeading READ photoHeading CONSTANT FINAL)
    Q_PROPERTY(QString photoHint READ photoHint CONSTANT FINAL)
    Q_PROPERTY(QString photoChartLabel READ photoChartLabel CONSTANT FINAL)
    Q_PROPERTY(QString photoNoteLabel READ photoNoteLabel CONSTANT FINAL)
    Q_PROPERTY(QString pendingPhotos READ pendingPhotos CONSTANT FINAL)
    Q_PROPERTY(QString photoSavedNote READ photoSavedNote CONSTANT FINAL)
    Q_PROPERTY(QString photoCancelUpload READ photoCancelUpload CONSTANT FINAL)
    Q_PROPERTY(QString submittedPhotos READ submittedPhotos CONSTANT FINAL)
    Q_PROPERTY(QString withdrawUpload READ withdrawUpload CONSTANT FINAL)

public:
    using QObject::QObject;

    // From here to withdrawUpload each function is the READ side of the property with its name, in
    // the order of that list. A new label for QML needs the property, the declaration and the
    // definition; without the declaration the code generated by moc does not compile.
    [[nodiscard]] static QString pageTitle();
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString currentEvents();
    [[nodiscard]] static QString pastEvents();
    [[nodiscard]] static QString refresh();
    [[nodiscard]] static QString updateToTakePart();
    [[nodiscard]] static QString signInForRecords();
    [[nodiscard]] static QString finishedRounds();
    // Worded apart from refresh ("重新载入", not "刷新"), so the two are not interchangeable on a
    // button.
    [[nodiscard]] static QString reload();
    // Goes with nextPage and speaks of pages; newerRecords and olderRecords speak of time instead,
    // so their direction stays clear in a list of records.
    [[nodiscard]] static QString previousPage();
    [[nodiscard]] static QString nextPage();
    // Names what a press will do, not the present state: this one belongs to closed rules and
    // rulesHide to open ones.
    [[nodiscard]] static QString rulesShow();
    [[nodiscard]] static QString rulesHide();
    // The label without a time; submitEndsAt gives the same words with the time joined on.
    [[nodiscard]] static QString submitEnds();
    [[nodiscard]] static QString reviewEnds();
    [[nodiscard]] static QString tracksHeading();
    // The arrow is part of the text, down here and up in descriptionHide, so a page that draws its
    // own icon would show two.
    [[nodiscard]] static QString descriptionShow();
    [[nodiscard]] static QString descriptionHide();
    [[nodiscard]] static QString identityHeading();
    [[nodiscard]] static QString verifyHeading();
    [[nodiscard]] static QString verifyHint();
    // Only the label; the action is EventsPanelController::copyCommand. The wording then follows
    // the order of the steps: send the command in the group, fill in number and code, verify.
    [[nodiscard]] static QString copyCommand();
    [[nodiscard]] static QString sendStep();
    [[nodiscard]] static QString fillStep();
    // Labels the number and botCode the code, the two values the controller takes through setQq
    // and setCode before verify.
    [[nodiscard]] static QString ownQq();
    [[nodiscard]] static QString botCode();
    [[nodiscard]] static QString verifySubmit();
    [[nodiscard]] static QString goalHeading();
    [[nodiscard]] static QString accuracyLabel();
    [[nodiscard]] static QString goalNotesLabel();
    [[nodiscard]] static QString goalHint();
    [[nodiscard]] static QString goalConfirm();
    // Warns that the user cannot change the choice after confirming. lockBack and lockConfirm are
    // the two answers to it, so the three must keep making sense together.
    [[nodiscard]] static QString lockTitle();
    [[nodiscard]] static QString lockBack();
    [[nodiscard]] static QString lockConfirm();
    [[nodiscard]] static QString referenceHeading();
    [[nodiscard]] static QString referenceHint();
    [[nodiscard]] static QString referenceRefresh();
    // Means all points ever earned, not what is left; balanceNow and balanceAtEnd name the
    // remainder.
    [[nodiscard]] static QString pointsEarned();
    [[nodiscard]] static QString operationsHeading();
    [[nodiscard]] static QString photoHeading();
    [[nodiscard]] static QString photoHint();
    [[nodiscard]] static QString photoChartLabel();
    [[nodiscard]] static QString photoNoteLabel();
    // Photos still to be submitted; submittedPhotos heads those already handed in.
    [[nodiscard]] static QString pendingPhotos();
    [[nodiscard]] static QString photoSavedNote();
    // Promises a return to editing, which withdrawUpload does not, so neither can stand in for the
    // other.
    [[nodiscard]] static QString photoCancelUpload();
    [[nodiscard]] static QString submittedPhotos();
    [[nodiscard]] static QString withdrawUpload();

    // Labels and notes the events page's item builders hand to QML.
    [[nodiscard]] static QString starts();
    // Turns the words of submitEnds round ("截止提交", not "提交截止"); merging the two would change a
    // text on screen.
    [[nodiscard]] static QString submitClosing();
    [[nodiscard]] static QString ended();
    // This status and the next three put the state before a dot and its consequence after it;
    // notOpenStatus and notAllowedStatus are plain sentences.
    [[nodiscard]] static QString cancelledStatus();
    [[nodiscard]] static QString endedStatus();
    [[nodiscard]] static QString withdrawnStatus();
    [[nodiscard]] static QString settlingStatus();
    [[nodiscard]] static QString notOpenStatus();
    [[nodiscard]] static QString notAllowedStatus();
    [[nodiscard]] static QString lockedNote();
    // Like cancelledNote, refers to the records as being above it ("以上"), so it has to be placed
    // below them.
    [[nodiscard]] static QString endedNote();
    [[nodiscard]] static QString cancelledNote();
    [[nodiscard]] static QString chooseNote();
    [[nodiscard]] static QString nextRoundNote();
    [[nodiscard]] static QString finishedNote();
    // Says that photos are enough to take part without a reference, and switchPlayer says the same
    // of uploading; a missing reference must therefore not be shown as a bar.
    [[nodiscard]] static QString noReference();
    [[nodiscard]] static QString switchPlayer();
    [[nodiscard]] static QString totalDjp();
    // Names no subject, so it can stand in for different missing values.
    [[nodiscard]] static QString none();
    [[nodiscard]] static QString target();
    // The bare label "还差"; distance gives a whole line with the value and unit.
    [[nodiscard]] static QString remaining();
    [[nodiscard]] static QString reached();
    [[nodiscard]] static QString reachedNote();
    // With the next three, names a different kind of target each: a description, a rank, a single
    // song's score and the overall total.
    [[nodiscard]] static QString targetText();
    [[nodiscard]] static QString targetRank();
    [[nodiscard]] static QString targetSingle();
    [[nodiscard]] static QString targetTotal();
    // Says the balance can be neither spent nor carried into the next event, so it suits only an
    // event whose points have lapsed.
    [[nodiscard]] static QString expiredBalance();
    [[nodiscard]] static QString pointsPending();
    [[nodiscard]] static QString pointsIncomplete();
    // The points texts form two sets: pastPoints with balanceAtEnd for an event that is over,
    // myPoints with balanceNow for a running one. Mixing them would present a closed balance as a
    // current one.
    [[nodiscard]] static QString pastPoints();
    [[nodiscard]] static QString myPoints();
    [[nodiscard]] static QString balanceAtEnd();
    [[nodiscard]] static QString balanceNow();
    // Wording for a first choice; photosChosen gives the count and offers to choose again.
    [[nodiscard]] static QString choosePhotos();
    [[nodiscard]] static QString retryUpload();
    [[nodiscard]] static QString submitForReview();
    [[nodiscard]] static QString signInForHistory();
    [[nodiscard]] static QString signInToJoin();
    [[nodiscard]] static QString noHistoryHere();
    [[nodiscard]] static QString loadingRecords();
    [[nodiscard]] static QString outsideSignup();
    // The short form; notAllowedStatus adds that the description and existing records can still be
    // viewed.
    [[nodiscard]] static QString notAllowed();
    [[nodiscard]] static QString newerRecords();
    [[nodiscard]] static QString olderRecords();
    // One of three texts for a page without events. noPastEvents says the signed-in user has none,
    // while signInForPast only asks for a sign-in and does not claim the list is empty.
    [[nodiscard]] static QString noOpenEvents();
    [[nodiscard]] static QString noPastEvents();
    [[nodiscard]] static QString signInForPast();
    /// "提交截止 <time>".
    [[nodiscard]] static QString submitEndsAt(const QString& time);
    /// "开始 <time>".
    [[nodiscard]] static QString startsAt(const QString& time);
    /// "已验证 QQ <qq>".
    [[nodiscard]] static QString verifiedQq(const QString& qq);
    /// "第 <n> 轮 · 已锁定".
    [[nodiscard]] static QString roundLocked(const QString& number);
    /// "第 <n> 轮 · <goal>".
    [[nodiscard]] static QString roundGoal(const QString& number, const QString& goal);
    /// "参考采集于 <time>".
    [[nodiscard]] static QString takenAt(const QString& time);
    /// "距离目标 <n> DJP".
    [[nodiscard]] static QString distance(const QString& remaining);
    /// "<nickname> · 参考总 DJ POWER：<total>".
    [[nodiscard]] static QString referenceLine(const QString& nickname, const QString& total);
    /// "最后确认：<time>".
    [[nodiscard]] static QString confirmedAt(const QString& time);
    /// "<at> · 变动后 <balance>".
    [[nodiscard]] static QString pointDetail(const QString& at, const QString& balance);
    /// "积分 <page> / <pages>".
    [[nodiscard]] static QString pointsPager(int page, int pages);
    /// "上传确认速率 <size>/s".
    [[nodiscard]] static QString uploadRate(const QString& size);
    /// "<percent>% · <confirmed> / <total> 已确认".
    [[nodiscard]] static QString uploadAmount(int percent, const QString& confirmed, const QString& total);
    /// "已选 <n> 张，重新选择".
    [[nodiscard]] static QString photosChosen(qsizetype count);
    /// "提交于 <time> · 目标修订 <revision>".
    [[nodiscard]] static QString submittedAt(const QString& time, const QString& revision);
    /// "审核说明：<note>".
    [[nodiscard]] static QString reviewNote(const QString& note);
    /// "历史第 <page> 页".
    [[nodiscard]] static QString historyPage(int page);
};

} // namespace account::ui::events
