#pragma once

#include <QObject>
#include <QString>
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

    [[nodiscard]] static QString pageTitle();
    [[nodiscard]] static QString back();
    [[nodiscard]] static QString currentEvents();
    [[nodiscard]] static QString pastEvents();
    [[nodiscard]] static QString refresh();
    [[nodiscard]] static QString updateToTakePart();
    [[nodiscard]] static QString signInForRecords();
    [[nodiscard]] static QString finishedRounds();
    [[nodiscard]] static QString reload();
    [[nodiscard]] static QString previousPage();
    [[nodiscard]] static QString nextPage();
    [[nodiscard]] static QString rulesShow();
    [[nodiscard]] static QString rulesHide();
    [[nodiscard]] static QString submitEnds();
    [[nodiscard]] static QString reviewEnds();
    [[nodiscard]] static QString tracksHeading();
    [[nodiscard]] static QString descriptionShow();
    [[nodiscard]] static QString descriptionHide();
    [[nodiscard]] static QString identityHeading();
    [[nodiscard]] static QString verifyHeading();
    [[nodiscard]] static QString verifyHint();
    [[nodiscard]] static QString copyCommand();
    [[nodiscard]] static QString sendStep();
    [[nodiscard]] static QString fillStep();
    [[nodiscard]] static QString ownQq();
    [[nodiscard]] static QString botCode();
    [[nodiscard]] static QString verifySubmit();
    [[nodiscard]] static QString goalHeading();
    [[nodiscard]] static QString accuracyLabel();
    [[nodiscard]] static QString goalNotesLabel();
    [[nodiscard]] static QString goalHint();
    [[nodiscard]] static QString goalConfirm();
    [[nodiscard]] static QString lockTitle();
    [[nodiscard]] static QString lockBack();
    [[nodiscard]] static QString lockConfirm();
    [[nodiscard]] static QString referenceHeading();
    [[nodiscard]] static QString referenceHint();
    [[nodiscard]] static QString referenceRefresh();
    [[nodiscard]] static QString pointsEarned();
    [[nodiscard]] static QString operationsHeading();
    [[nodiscard]] static QString photoHeading();
    [[nodiscard]] static QString photoHint();
    [[nodiscard]] static QString photoChartLabel();
    [[nodiscard]] static QString photoNoteLabel();
    [[nodiscard]] static QString pendingPhotos();
    [[nodiscard]] static QString photoSavedNote();
    [[nodiscard]] static QString photoCancelUpload();
    [[nodiscard]] static QString submittedPhotos();
    [[nodiscard]] static QString withdrawUpload();
};

} // namespace account::ui::events
