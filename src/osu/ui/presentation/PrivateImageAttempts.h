#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace osu::ui {

class ArtworkService;

/// Which cover a private-server score's detail artwork tries: the candidates of its address in
/// order, moving to the next when one fails and marking the attempt failed after the last; a retry
/// starts again from the first under a new retry number. Each outcome names the attempt (index,
/// retry) it belongs to, so a late one of an earlier attempt changes nothing. A new address starts
/// afresh. Main thread.
class PrivateImageAttempts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("osu/ui/presentation/ArtworkService.h")
    Q_PROPERTY(osu::ui::ArtworkService* service READ service WRITE setService NOTIFY changed FINAL)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed FINAL)
    Q_PROPERTY(QStringList candidates READ candidates NOTIFY changed FINAL)
    Q_PROPERTY(int index READ index NOTIFY changed FINAL)
    Q_PROPERTY(int retry READ retry NOTIFY changed FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY changed FINAL)
    /// The candidate of this attempt, empty when there is none.
    Q_PROPERTY(QString current READ current NOTIFY changed FINAL)
    /// The retry button shows: the attempt failed and there was something to try.
    Q_PROPERTY(bool retryShown READ retryShown NOTIFY changed FINAL)

public:
    explicit PrivateImageAttempts(QObject* parent = nullptr);

    [[nodiscard]] ArtworkService* service() const { return service_; }
    void setService(ArtworkService* service);
    [[nodiscard]] QString address() const { return address_; }
    void setAddress(const QString& address);
    [[nodiscard]] QStringList candidates() const { return candidates_; }
    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] int retry() const { return retry_; }
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] QString current() const;
    [[nodiscard]] bool retryShown() const { return failed_ && !candidates_.isEmpty(); }

    /// The picture of attempt (index, retry) loaded.
    Q_INVOKABLE void succeeded(int index, int retry);
    /// It failed: the next candidate, or failed after the last.
    Q_INVOKABLE void errored(int index, int retry);
    /// The retry button: from the first candidate again.
    Q_INVOKABLE void retryAll();

Q_SIGNALS:
    void changed();

private:
    void restart();

    QPointer<ArtworkService> service_;
    QString address_;
    QStringList candidates_;
    int index_ = 0;
    int retry_ = 0;
    bool failed_ = false;
};

} // namespace osu::ui
