#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace djmax::ui {

/// The host's request counters: every new positive value opens the about page, or the CLEAR PASS
/// seasons with back leading to the Steam page. Main only.
class RoomHostRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps its requests.")
    Q_PROPERTY(qint64 openRequest READ openRequest WRITE setOpenRequest NOTIFY changed FINAL)
    Q_PROPERTY(qint64 passRequest READ passRequest WRITE setPassRequest NOTIFY changed FINAL)

public:
    /// What the room does on a new request, once it is announced.
    struct Actions {
        std::function<void()> openAbout;
        std::function<void()> openPasses;
    };

    explicit RoomHostRequests(Actions actions, QObject* parent = nullptr);
    ~RoomHostRequests() override;
    RoomHostRequests(const RoomHostRequests&) = delete;
    RoomHostRequests& operator=(const RoomHostRequests&) = delete;

    [[nodiscard]] qint64 openRequest() const { return openRequest_; }
    void setOpenRequest(qint64 request);
    [[nodiscard]] qint64 passRequest() const { return passRequest_; }
    void setPassRequest(qint64 request);

Q_SIGNALS:
    void changed();

private:
    Actions actions_;
    qint64 openRequest_ = 0;
    qint64 passRequest_ = 0;
};

} // namespace djmax::ui
