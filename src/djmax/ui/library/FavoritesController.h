#pragma once

#include "djmax/ui/library/LibrarySource.h"
#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The favourites page: one row per stored favourite, keyed by its song id, as the store lists them.
class FavoritesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::LibrarySource* source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(design::KeyedListModel* items READ items CONSTANT FINAL)

public:
    explicit FavoritesController(QObject* parent = nullptr);

    [[nodiscard]] LibrarySource* source() const { return source_; }
    void setSource(LibrarySource* source);
    [[nodiscard]] design::KeyedListModel* items() const { return items_; }

Q_SIGNALS:
    void sourceChanged();

private:
    void rebuild();

    QPointer<LibrarySource> source_;
    design::KeyedListModel* items_;
    QMetaObject::Connection connection_;
};

} // namespace djmax::ui
