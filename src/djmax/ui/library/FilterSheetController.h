#pragma once

#include "djmax/ui/library/LibraryState.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The filter sheet's own state: the two range texts while the sheet is open, whether they form a
/// range that may be applied, and the pack rows (each code once, in catalog order). Every other
/// control writes straight into the library's filter.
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
    /// {code, name, checked} per pack.
    Q_PROPERTY(QVariantList packs READ packs NOTIFY packsChanged FINAL)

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
    [[nodiscard]] QVariantList packs() const;

    /// Starts the texts from the filter's bounds; called when the sheet opens.
    Q_INVOKABLE void reset();
    /// Applies the typed range; false (nothing changes) when it is not valid.
    Q_INVOKABLE bool apply();
    Q_INVOKABLE void clearRange();
    Q_INVOKABLE void clearAll();

Q_SIGNALS:
    void stateChanged();
    void textsChanged();
    void packsChanged();

private:
    void follow();

    QPointer<LibraryState> state_;
    QMetaObject::Connection connection_;
    QString minText_;
    QString maxText_;
    QVariant shownMin_;
    QVariant shownMax_;
};

} // namespace djmax::ui
