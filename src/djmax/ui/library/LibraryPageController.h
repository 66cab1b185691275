#pragma once

#include "djmax/ui/library/LibraryState.h"
#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The library tab's list: the song list, the pack view or the level view of `state`, applied
/// by key so a change of filter moves rows instead of resetting the list.
class LibraryPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::LibraryState* state READ state WRITE setState NOTIFY stateChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)

public:
    explicit LibraryPageController(QObject* parent = nullptr);

    [[nodiscard]] LibraryState* state() const { return state_; }
    void setState(LibraryState* state);
    [[nodiscard]] design::KeyedListModel* items() const { return items_; }
    /// The row of the item keyed `key`, or -1.
    Q_INVOKABLE [[nodiscard]] int indexOfKey(const QString& key) const;

Q_SIGNALS:
    void stateChanged();

private:
    void rebuild();

    QPointer<LibraryState> state_;
    design::KeyedListModel* items_;
    QList<QMetaObject::Connection> connections_;
};

} // namespace djmax::ui
