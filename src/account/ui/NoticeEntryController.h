#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace account {
class ServiceNotices;
}

namespace account::ui {

/// Whether the notice entry has the archive open, told to the service notices so the automatic
/// pop-up waits meanwhile. An entry that leaves the UI tree with the archive open lets it go on.
class NoticeEntryController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY openChanged FINAL)

public:
    explicit NoticeEntryController(QObject* parent = nullptr);
    ~NoticeEntryController() override;

    [[nodiscard]] bool open() const { return open_; }
    void setOpen(bool open);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void openChanged();

private:
    ServiceNotices* notices_ = nullptr;
    bool open_ = false;
};

} // namespace account::ui
