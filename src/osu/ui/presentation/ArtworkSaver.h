#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ui::room {
class ScreenWork;
}

namespace osu::ui {

class ArtworkService;

/// The save flow of one detail artwork on screen: idle, confirming (the question shows), saving
/// (the work is busy, the progress line shows) and the result (its text shows until dismissed). A
/// save starts only from the question, for an address the app may load, and never while one runs.
/// Going away stops a running save, which then shows nothing. A new address closes the question; a save
/// under way goes on and shows its result. Main thread.
class ArtworkSaver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("osu/ui/presentation/ArtworkService.h")
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    Q_PROPERTY(osu::ui::ArtworkService* service READ service WRITE setService NOTIFY changed FINAL)
    /// The artwork address as the score carries it.
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY changed FINAL)
    /// The address the save would use; empty when the app may not load it.
    Q_PROPERTY(QString address READ address NOTIFY changed FINAL)
    /// The hold, the menu and the keyboard action may ask: an allowed address and nothing running.
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool confirming READ confirming NOTIFY changed FINAL)
    /// The save; made with the service, null without one.
    Q_PROPERTY(ui::room::ScreenWork* work READ work NOTIFY changed FINAL)
    /// The last save's outcome while its dialog shows; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)

public:
    explicit ArtworkSaver(QObject* parent = nullptr);
    ~ArtworkSaver() override;

    [[nodiscard]] ArtworkService* service() const { return service_; }
    void setService(ArtworkService* service);
    [[nodiscard]] QString url() const { return url_; }
    void setUrl(const QString& url);
    [[nodiscard]] QString address() const { return address_; }
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] bool confirming() const { return confirming_; }
    [[nodiscard]] ::ui::room::ScreenWork* work() const { return work_; }
    [[nodiscard]] QString message() const { return message_; }

    /// The hold, the menu or the key: asks whether to save, where a save may start.
    Q_INVOKABLE void requestSave();
    /// "保存到图片文件夹": the question closes, then the save starts unless one runs.
    Q_INVOKABLE void confirm();
    /// "取消" or a dismissal of the question.
    Q_INVOKABLE void dismissQuestion();
    /// "知道了" or a dismissal of the result.
    Q_INVOKABLE void dismissMessage();
    /// Starts a save of `address` unless one runs; what confirm() does after closing the question.
    void save(const QString& address);

Q_SIGNALS:
    void changed();

private:
    void resolve();

    QPointer<ArtworkService> service_;
    QString url_;
    QString address_;
    ::ui::room::ScreenWork* work_ = nullptr;
    bool confirming_ = false;
    QString message_;
};

} // namespace osu::ui
