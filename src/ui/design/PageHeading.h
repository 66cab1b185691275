#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlComponent;

namespace design {

/// The header row a page host offers the page it shows, as an attached property the host writes
/// once (`PageHeading.header: Component { … }`) and the page reads where its header goes (see
/// PageHeadingSlot), usually the first row of its list. Inherited from the nearest item above
/// that sets it, as the page insets are; null where nobody offers one.
class PageHeading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PageHeading is an attached property.")
    QML_ATTACHED(design::PageHeading)
    Q_PROPERTY(QQmlComponent* header READ header WRITE setHeader RESET resetHeader NOTIFY headerChanged FINAL)

public:
    explicit PageHeading(QObject* owner);

    static PageHeading* qmlAttachedProperties(QObject* owner);
    [[nodiscard]] static PageHeading* of(QObject* object);

    [[nodiscard]] QQmlComponent* header() const { return header_; }
    void setHeader(QQmlComponent* header);
    void resetHeader();

Q_SIGNALS:
    void headerChanged();

private Q_SLOTS:
    void resolveParent();
    void inherit();

private:
    QObject* owner_;
    QPointer<PageHeading> parent_;
    std::optional<QPointer<QQmlComponent>> own_;
    QPointer<QQmlComponent> header_;
};

} // namespace design
