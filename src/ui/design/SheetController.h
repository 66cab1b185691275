#pragma once

#include "ui/design/FocusReturn.h"

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace design {

/// How tall a sheet is: its content's natural height, but no taller than its own cap nor than the
/// window leaves above a strip kept free at the top (where a press outside closes it); never
/// negative. A cap of 0 or less means none.
[[nodiscard]] qreal sheetHeight(qreal contentHeight, qreal maximumHeight, qreal availableHeight);

/// The strip of the window that a sheet always leaves free above itself, in dp.
inline constexpr qreal kSheetTopGap = 48;

/// Whether letting go of a sheet dragged down by `offset` (dp) at `velocity` (dp/s, downward
/// positive) closes it: past a third of its height, or flung down fast.
[[nodiscard]] bool sheetDragCloses(qreal offset, qreal height, qreal velocity);

/// What a sheet or a dialog does apart from its looks. It opens and closes only through open()
/// and close(); after close() it stays on screen (`present`) until its exit motion has run down to
/// 0, or at once with closeNow(). It gives the keyboard focus back once it has gone, as FocusReturn
/// does: to the item that had it when it opened, or its nearest shown ancestor when that item is
/// gone or hidden; so it does too when the sheet itself is destroyed while on screen (once the
/// popup has gone with it). dismiss() is the user's close (Esc, a press
/// outside, a drag down) and is also announced as dismissed(), so an owner that keeps its own open
/// flag can clear it.
class SheetController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Open as the user sees it: from open() until close().
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged FINAL)
    /// On screen: from open() until the exit motion has ended.
    Q_PROPERTY(bool present READ present NOTIFY presentChanged FINAL)
    Q_PROPERTY(qreal contentHeight READ contentHeight WRITE setContentHeight NOTIFY heightChanged FINAL)
    Q_PROPERTY(qreal maximumHeight READ maximumHeight WRITE setMaximumHeight NOTIFY heightChanged FINAL)
    Q_PROPERTY(qreal availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY heightChanged FINAL)
    /// sheetHeight() of the three above.
    Q_PROPERTY(qreal height READ height NOTIFY heightChanged FINAL)
    /// The content is taller than the sheet, so it scrolls inside.
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY heightChanged FINAL)
    /// Whether the user's close is heard; while false (a save runs in the sheet) dismiss() and a
    /// drag down leave it open.
    Q_PROPERTY(bool dismissible READ dismissible WRITE setDismissible NOTIFY dismissibleChanged FINAL)

public:
    explicit SheetController(QObject* parent = nullptr);

    [[nodiscard]] bool opened() const { return opened_; }
    [[nodiscard]] bool present() const { return present_; }
    [[nodiscard]] qreal contentHeight() const { return contentHeight_; }
    void setContentHeight(qreal height);
    [[nodiscard]] qreal maximumHeight() const { return maximumHeight_; }
    void setMaximumHeight(qreal height);
    [[nodiscard]] qreal availableHeight() const { return availableHeight_; }
    void setAvailableHeight(qreal height);
    [[nodiscard]] qreal height() const;
    [[nodiscard]] bool scrolls() const;
    [[nodiscard]] bool dismissible() const { return dismissible_; }
    void setDismissible(bool dismissible);

    /// Opens; `focusBefore` is the item that has the keyboard focus now. Opening again while the
    /// exit motion runs turns it round and keeps the item remembered first.
    Q_INVOKABLE void open(QQuickItem* focusBefore);
    /// Closes with the exit motion.
    Q_INVOKABLE void close();
    /// Closes without the exit motion.
    Q_INVOKABLE void closeNow();
    /// The user closed it: close() and dismissed().
    Q_INVOKABLE void dismiss();
    /// The motion's progress (1 fully in, 0 out) moved or stopped; at 0 after close() the sheet
    /// leaves the screen.
    Q_INVOKABLE void progressed(qreal progress);
    /// The popup has gone from the screen: the remembered item gets the focus back, or its nearest
    /// ancestor that is still shown and enabled.
    Q_INVOKABLE void hidden();
    /// A drag of the sheet ended; closes it as the user's close when sheetDragCloses() says so, and
    /// answers whether it did.
    Q_INVOKABLE bool dragEnded(qreal offset, qreal velocity);

Q_SIGNALS:
    void openedChanged();
    void presentChanged();
    void heightChanged();
    void dismissibleChanged();
    void dismissed();

private:
    void setOpened(bool opened);
    void setPresent(bool present);

    bool opened_ = false;
    bool present_ = false;
    bool dismissible_ = true;
    qreal contentHeight_ = 0;
    qreal maximumHeight_ = 0;
    qreal availableHeight_ = 0;
    FocusReturn focus_;
};

} // namespace design
