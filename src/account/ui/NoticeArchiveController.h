#pragma once

#include "account/ServiceNotice.h"
#include "account/ui/NoticeItems.h"

#include "core/async/Scope.h"

#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace account {
class ServiceNotices;
}

namespace ui::room {
class ScreenWork;
}

namespace account::ui {

/// The notice archive while it is on screen: its list page (the cached notices at once, then the
/// service's pages) and the detail page of the notice the user opened. Each showing starts afresh
/// with page 0; leaving the UI tree cancels a running request and waits for it, since the service
/// notices may go right after the screen. At most one page request runs.
class NoticeArchiveController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(design::KeyedListModel* listItems READ listItems CONSTANT FINAL)
    Q_PROPERTY(design::KeyedListModel* detailItems READ detailItems CONSTANT FINAL)
    Q_PROPERTY(bool detail READ detail NOTIFY detailChanged FINAL)

public:
    explicit NoticeArchiveController(QObject* parent = nullptr);
    ~NoticeArchiveController() override;

    [[nodiscard]] design::KeyedListModel* listItems() { return &listItems_; }
    [[nodiscard]] design::KeyedListModel* detailItems() { return &detailItems_; }
    /// A notice is open.
    [[nodiscard]] bool detail() const { return open_.has_value(); }

    /// Opens the listed notice `id` and marks it read.
    Q_INVOKABLE void open(const QString& id);
    /// Back from a notice to the list; from the list, asks to close.
    Q_INVOKABLE void back();
    /// Requests the last requested page again.
    Q_INVOKABLE void retry();
    /// Requests the next page.
    Q_INVOKABLE void loadMore();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void detailChanged();
    void closeRequested();

private:
    void load(std::int32_t offset);
    void apply(std::int32_t offset, std::vector<ServiceNotice> page, std::optional<std::int32_t> next);
    /// Shows what the page request does: loading, or its failure's text.
    void follow();
    void rebuild();

    ServiceNotices* notices_ = nullptr;
    NoticeArchiveView view_;
    std::optional<ServiceNotice> open_;
    std::int32_t lastOffset_ = 0;
    design::KeyedListModel listItems_;
    design::KeyedListModel detailItems_;
    // The page requests run here, under the app's failure handler; set once the screen is complete.
    std::optional<core::Scope> scope_;
    std::unique_ptr<::ui::room::ScreenWork> work_;
};

} // namespace account::ui
