#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace design {

/// What the back-to-top button tells assistive technology: its name while it is shown, nothing
/// while it hides, so a hidden button is never announced.
class BackToTopController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString label READ label NOTIFY shownChanged FINAL)

public:
    explicit BackToTopController(QObject* parent = nullptr);

    [[nodiscard]] bool shown() const { return shown_; }
    void setShown(bool shown);
    /// "返回顶部" while shown, else empty.
    [[nodiscard]] QString label() const;

Q_SIGNALS:
    void shownChanged();

private:
    bool shown_ = false;
};

} // namespace design
