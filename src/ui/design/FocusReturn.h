#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace design {

/// Gives the keyboard focus back once a popup has gone. It remembers the item that had the focus
/// when the popup opened, with its ancestors, and hands the focus to the first of them still shown
/// and enabled; never to the window's content or its popups' layer, where no key is heard. A popup
/// opened from inside another one (a question asked from a menu, the dialog that answers it) falls
/// back on what that one remembered, and a popup that goes while one opened after it is still up
/// leaves the focus to that one: the focus comes home past both. Main thread only.
class FocusReturn : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FocusReturn(QObject* parent = nullptr);
    /// Gone while its popup was still up: the focus comes back once the popup has gone with it.
    ~FocusReturn() override;
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    /// The popup opens; `focused` has the keyboard focus now (null when nothing has).
    Q_INVOKABLE void remember(QQuickItem* focused);
    /// The popup has gone from the screen.
    Q_INVOKABLE void restore();

private:
    using Chain = std::vector<QPointer<QQuickItem>>;

    /// Removes it from the popups up now; true when one remembered after it is still up.
    bool withdraw();

    Chain chain_;
};

} // namespace design
