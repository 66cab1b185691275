#pragma once

#include "djmax/ui/b100/B100Export.h"
#include "djmax/ui/b100/B100ExportSession.h"
#include "ui/design/KeyedListModel.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The controller of the B100 image page: the page's items for its list, whether its controls may
/// be used, and what each control does to the export. The room hands it the export.
class B100ImagePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::B100Export* exporter READ exporter WRITE setExporter NOTIFY exporterChanged FINAL)
    Q_PROPERTY(djmax::ui::B100ExportSession* session READ session NOTIFY exporterChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)
    /// The chips: nothing runs, neither the export nor a save or share.
    Q_PROPERTY(bool optionsEnabled READ optionsEnabled NOTIFY stateChanged FINAL)
    /// The share, save and re-query buttons: as the chips, and there is a document.
    Q_PROPERTY(bool actionsEnabled READ actionsEnabled NOTIFY stateChanged FINAL)
    /// A save or share runs.
    Q_PROPERTY(bool actionRunning READ actionRunning NOTIFY stateChanged FINAL)
    /// The last save or share message; empty for none.
    Q_PROPERTY(QString message READ message NOTIFY stateChanged FINAL)

public:
    explicit B100ImagePage(QObject* parent = nullptr);

    [[nodiscard]] B100Export* exporter() const { return exporter_; }
    void setExporter(B100Export* exporter);
    [[nodiscard]] B100ExportSession* session() const;
    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    [[nodiscard]] bool optionsEnabled() const;
    [[nodiscard]] bool actionsEnabled() const;
    [[nodiscard]] bool actionRunning() const;
    [[nodiscard]] QString message() const;

    /// "超清原图": Original, or back to Standard from Original.
    Q_INVOKABLE void toggleOriginal();
    /// "重试".
    Q_INVOKABLE void retry();
    /// "较小图片": Small, and another run even when Small was chosen already.
    Q_INVOKABLE void smaller();
    /// The zoom buttons, for a zoom box `boxWidth` dp wide on a screen of `devicePixelRatio`.
    Q_INVOKABLE void zoomIn(double boxWidth, double devicePixelRatio);
    Q_INVOKABLE void zoomOut();
    Q_INVOKABLE void fitWidth();
    Q_INVOKABLE void originalPixels(double boxWidth, double devicePixelRatio);
    /// Shares or saves the shown document; nothing without one.
    Q_INVOKABLE void share();
    Q_INVOKABLE void save();
    /// The pixel width to decode regions for at `zoom` in a box `boxPixels` wide.
    Q_INVOKABLE [[nodiscard]] int targetWidth(double zoom, double boxPixels) const;

Q_SIGNALS:
    void exporterChanged();
    void stateChanged();

private:
    void follow();
    void rebuild();

    QPointer<B100Export> exporter_;
    design::KeyedListModel* items_;
    QList<QMetaObject::Connection> connections_;
};

} // namespace djmax::ui
