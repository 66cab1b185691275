#pragma once

#include "account/NoticesState.h"
#include "account/ServiceNotice.h"

#include "core/async/Subscription.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace account {
class ServiceNotices;
}

namespace account::ui {

/// The automatic notice pop-up of one audience: which notice shows, if any. It shows the pending
/// notice only while nothing holds it back (the state is ready, not refreshing, the archive is
/// closed, no forced update blocks, no scene is busy, `allowed` holds and the app is active), and
/// looks again on every change of the notice state or of the app's state.
class NoticePopupController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString audience READ audience WRITE setAudience NOTIFY audienceChanged FINAL)
    Q_PROPERTY(bool allowed READ allowed WRITE setAllowed NOTIFY allowedChanged FINAL)
    Q_PROPERTY(bool authActive READ authActive NOTIFY authActiveChanged FINAL)
    Q_PROPERTY(bool showing READ showing NOTIFY noticeChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY noticeChanged FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY noticeChanged FINAL)
    Q_PROPERTY(QString body READ body NOTIFY noticeChanged FINAL)

public:
    explicit NoticePopupController(QObject* parent = nullptr);
    ~NoticePopupController() override;

    /// "all", "djmax" or "osu".
    [[nodiscard]] QString audience() const { return audience_; }
    void setAudience(const QString& audience);
    /// The caller's own hold: false keeps the pop-up back.
    [[nodiscard]] bool allowed() const { return allowed_; }
    void setAllowed(bool allowed);

    /// A sign-in screen is on display, as the notice state says. The pop-up does not hold back for
    /// it by itself: a caller that must wait for the sign-in folds it into `allowed`.
    [[nodiscard]] bool authActive() const { return state_ && state_->authActive; }

    [[nodiscard]] bool showing() const { return shown_.has_value(); }
    [[nodiscard]] QString title() const;
    /// Empty when the notice's summary is blank.
    [[nodiscard]] QString summary() const;
    [[nodiscard]] QString body() const;

    /// The user closed the pop-up, whichever way: the notice is marked read.
    Q_INVOKABLE void acknowledge();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void audienceChanged();
    void allowedChanged();
    void authActiveChanged();
    void noticeChanged();

private:
    void evaluate();

    QString audience_ = QStringLiteral("all");
    bool allowed_ = true;
    ServiceNotices* notices_ = nullptr;
    std::optional<NoticesState> state_;
    std::optional<ServiceNotice> shown_;
    core::Subscription subscription_;
};

} // namespace account::ui
