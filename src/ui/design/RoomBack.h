#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace design {

/// Whether the rooms and pages below may take back now, as an attached property: an overlay host
/// writes `RoomBack.allowed` on the layer it covers, and every back handler and nested host
/// below reads the nearest value set on itself or an ancestor (true where none is). Resetting a
/// value returns it to inheriting.
class RoomBack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RoomBack is an attached property.")
    QML_ATTACHED(design::RoomBack)
    Q_PROPERTY(bool allowed READ allowed WRITE setAllowed RESET resetAllowed NOTIFY allowedChanged FINAL)

public:
    explicit RoomBack(QObject* owner);

    static RoomBack* qmlAttachedProperties(QObject* owner);
    [[nodiscard]] static RoomBack* of(QObject* object);

    [[nodiscard]] bool allowed() const { return value_; }
    void setAllowed(bool allowed);
    void resetAllowed();

Q_SIGNALS:
    void allowedChanged();

private Q_SLOTS:
    void resolveParent();
    void inherit();

private:
    QObject* owner_;
    QPointer<RoomBack> parent_;
    std::optional<bool> own_;
    bool value_ = true;
};

} // namespace design
