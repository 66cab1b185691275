#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQuickItem;

namespace design {

/// The room around a page, as an attached property a page host writes once and every list in the
/// page reads: `bottom` is how much of the page's foot floating chrome (a glass tab bar, a search
/// dock) covers, so a list lets its last row scroll clear of it while its content still passes
/// under the glass; `maxWidth` caps the content column, which `side` then centres. Values are
/// inherited from the nearest item above that sets them (as the theme is); resetting one returns
/// it to inheriting.
class PageInsets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PageInsets is an attached property.")
    QML_ATTACHED(design::PageInsets)
    Q_PROPERTY(qreal bottom READ bottom WRITE setBottom RESET resetBottom NOTIFY bottomChanged FINAL)
    Q_PROPERTY(qreal maxWidth READ maxWidth WRITE setMaxWidth RESET resetMaxWidth NOTIFY maxWidthChanged FINAL)
    /// The horizontal padding of the item this is attached to: at least 16, more when the item is
    /// wider than `maxWidth`, so its content column stays centred at that width.
    Q_PROPERTY(qreal side READ side NOTIFY sideChanged FINAL)

public:
    /// The least side padding of a page.
    static constexpr qreal MIN_SIDE = 16;

    explicit PageInsets(QObject* owner);

    static PageInsets* qmlAttachedProperties(QObject* owner);
    [[nodiscard]] static PageInsets* of(QObject* object);

    [[nodiscard]] qreal bottom() const { return bottom_.value; }
    void setBottom(qreal bottom);
    void resetBottom();

    /// 0: the content takes the whole width.
    [[nodiscard]] qreal maxWidth() const { return maxWidth_.value; }
    void setMaxWidth(qreal maxWidth);
    void resetMaxWidth();

    [[nodiscard]] qreal side() const { return side_; }

    /// max(16, (width − maxWidth) / 2) with a cap, 16 without one.
    [[nodiscard]] static qreal sideFor(qreal width, qreal maxWidth);

Q_SIGNALS:
    void bottomChanged();
    void maxWidthChanged();
    void sideChanged();

private Q_SLOTS:
    void resolveParent();
    void inherit();
    void measure();

private:
    struct Local {
        std::optional<qreal> own;
        qreal value = 0;
    };

    static bool refresh(Local& local, qreal inherited);

    QObject* owner_;
    QQuickItem* item_ = nullptr;
    QPointer<PageInsets> parent_;
    Local bottom_;
    Local maxWidth_;
    qreal side_ = MIN_SIDE;
};

} // namespace design
