#pragma once

#include "core/async/Scope.h"
#include "ui/platform/LicenseDocument.h"
#include "ui/room/ScreenWork.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickTextDocument;

namespace ui {

/// The text of one open licence dialog: read from its document on a worker as soon as the dialog
/// opens, never cached beyond it. Until the read ends the text is "正在读取许可…"; a read that
/// fails in any way shows "许可全文暂时无法读取". Destroying the controller (closing the dialog)
/// drops a read still running.
class LicenseDialogController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE(<QQuickTextDocument>)
    QML_ELEMENT
    QML_UNCREATABLE("The legal notices open licence dialogs.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY textChanged FINAL)

public:
    /// Starts reading `document` on the I/O dispatcher, in a child of `tasks`; what fails there
    /// beyond the document's own read goes to `report`.
    LicenseDialogController(const LicenseDocument& document, core::Scope& tasks, core::Scope::FailureHandler report,
        QObject* parent = nullptr);
    ~LicenseDialogController() override;

    [[nodiscard]] QString title() const { return title_; }
    [[nodiscard]] QString text() const;
    [[nodiscard]] bool loaded() const { return loaded_; }

    /// Drops a read still running; its text never arrives.
    void close();

    /// Gives every line of `document` the same height in pixels, once the event loop is back:
    /// Qt Quick's TextEdit, which lets the text be selected and copied, has no line height of its
    /// own, and its document cannot be changed while it takes a new text in.
    Q_INVOKABLE void setLineHeight(QQuickTextDocument* document, qreal pixels);

    /// The back gesture, a press outside or "关闭": the owner closes the dialog.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void textChanged();
    void dismissRequested();

private:
    void finish(const QString& text);
    static void applyLineHeight(QQuickTextDocument* document, qreal pixels);

    QString title_;
    QString text_;
    bool loaded_ = false;
    room::ScreenWork* read_;
};

} // namespace ui
