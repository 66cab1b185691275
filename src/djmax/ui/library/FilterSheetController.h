#pragma once

#include "djmax/ui/library/LibraryState.h"
#include "ui/design/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The filter sheet's own state: the two range texts while the sheet is open, whether they form a
/// range that may be applied, and the pack rows (each code once, in catalog order). Every other
/// control writes straight into the library's filter. A pack ticked or cleared changes only its
/// row's payload, so the sheet's list keeps its rows and its scroll position.
class FilterSheetController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(djmax::ui::LibraryState* state READ state WRITE setState NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString minText READ minText WRITE setMinText NOTIFY textsChanged FINAL)
    Q_PROPERTY(QString maxText READ maxText WRITE setMaxText NOTIFY textsChanged FINAL)
    Q_PROPERTY(bool rateInvalid READ rateInvalid NOTIFY textsChanged FINAL)
    Q_PROPERTY(bool canApply READ canApply NOTIFY textsChanged FINAL)
    /// The error text while the range is invalid, else the hint.
    Q_PROPERTY(QString rangeNote READ rangeNote NOTIFY textsChanged FINAL)
    /// One row per pack, keyed by its code, of kind "pack" with the payload {code, name, checked}.
    Q_PROPERTY(design::KeyedListModel* packs READ packs CONSTANT FINAL)

public:
    explicit FilterSheetController(QObject* parent = nullptr);

    [[nodiscard]] LibraryState* state() const { return state_; }
    void setState(LibraryState* state);
    [[nodiscard]] QString minText() const { return minText_; }
    void setMinText(const QString& text);
    [[nodiscard]] QString maxText() const { return maxText_; }
    void setMaxText(const QString& text);
    [[nodiscard]] bool rateInvalid() const;
    [[nodiscard]] bool canApply() const;
    [[nodiscard]] QString rangeNote() const;
    [[nodiscard]] design::KeyedListModel* packs() { return &packs_; }

    /// Starts the texts from the filter's bounds; called when the sheet opens.
    Q_INVOKABLE void reset();
    /// Applies the typed range; false (nothing changes) when it is not valid.
    Q_INVOKABLE bool apply();
    Q_INVOKABLE void clearRange();
    Q_INVOKABLE void clearAll();

Q_SIGNALS:
    void stateChanged();
    void textsChanged();

private:
    void follow();
    void refreshPacks();

    QPointer<LibraryState> state_;
    QMetaObject::Connection connection_;
    QString minText_;
    QString maxText_;
    QVariant shownMin_;
    QVariant shownMax_;
    design::KeyedListModel packs_;
};

} // namespace djmax::ui
