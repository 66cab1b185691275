#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The widgets' texts, pictures and decisions for QML, as the singleton `Widgets`. Song and
/// resource arguments are the opaque values of DomainValues.h.
class WidgetsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Widgets)
    QML_SINGLETON
    /// The record-archive service's address, under which jackets without an address of their
    /// own are found; the app sets it from its configuration. Empty: no archive jackets.
    Q_PROPERTY(QString archiveBaseUrl READ archiveBaseUrl WRITE setArchiveBaseUrl NOTIFY archiveBaseUrlChanged FINAL)
    /// The key modes 4, 5, 6 and 8, in order.
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT FINAL)

public:
    explicit WidgetsQml(QObject* parent = nullptr);

    [[nodiscard]] QString archiveBaseUrl() const { return archiveBaseUrl_; }
    void setArchiveBaseUrl(const QString& url);
    [[nodiscard]] QVariantList buttons() const;

    Q_INVOKABLE [[nodiscard]] QString emptyIcon(const QString& text) const;
    Q_INVOKABLE [[nodiscard]] QUrl drawable(const QString& name) const;

    /// The display title, or null without a song.
    Q_INVOKABLE [[nodiscard]] QVariant songTitle(
        const QVariant& song, const QVariant& resources, const QString& titleLanguage) const;
    Q_INVOKABLE [[nodiscard]] QString jacketPlaceholder(
        const QVariant& song, const QVariant& resources, const QString& titleLanguage) const;
    /// An empty address without a song or when nothing says where its jacket is.
    Q_INVOKABLE [[nodiscard]] QUrl jacketUrl(const QVariant& song, const QVariant& resources) const;
    /// The jacket as the app's image provider serves it: "image://jackets/" and then the address
    /// of jacketUrl, encoded as one segment; empty where that address is.
    Q_INVOKABLE [[nodiscard]] QUrl jacketSource(const QVariant& song, const QVariant& resources) const;
    /// "(12.5F)", or empty for an absent or blank floor.
    Q_INVOKABLE [[nodiscard]] QString floorNote(const QVariant& floor) const;

    Q_INVOKABLE [[nodiscard]] QString refreshActionLabel(const QString& message) const;
    Q_INVOKABLE [[nodiscard]] QString refreshMessageText(const QString& message) const;

    /// The position of the first option (an object with a `value`) whose value equals
    /// `selected`, or −1.
    Q_INVOKABLE [[nodiscard]] int tabIndex(const QVariantList& options, const QVariant& selected) const;
    /// Whether any option has a non-null `sub` label.
    Q_INVOKABLE [[nodiscard]] bool tabsHaveSubLabels(const QVariantList& options) const;
    Q_INVOKABLE [[nodiscard]] qreal tabSegmentWidth(qreal width, int count) const;
    Q_INVOKABLE [[nodiscard]] qreal tabIndicatorX(qreal segmentWidth, qreal position) const;
    Q_INVOKABLE [[nodiscard]] qreal tabCoverage(qreal position, int index) const;

    /// label, bright, tone (for `dark`), image (URL) and source (the icon's rectangle).
    Q_INVOKABLE [[nodiscard]] QVariantMap achievement(const QString& kind, bool dark) const;

    Q_INVOKABLE [[nodiscard]] QUrl modeChip(int mode) const;
    Q_INVOKABLE [[nodiscard]] QUrl modeTitle(int mode, bool dark) const;
    Q_INVOKABLE [[nodiscard]] int modeEnterFrom(bool up, int fullWidth) const;
    Q_INVOKABLE [[nodiscard]] int modeExitTo(bool up, int fullWidth) const;

    Q_INVOKABLE [[nodiscard]] QColor glassTint(bool dark, bool frost) const;
    Q_INVOKABLE [[nodiscard]] qreal glassButtonPanelAlpha(bool frost) const;

    /// Two decimals, "." whatever the locale, half up on the shortest decimal text.
    Q_INVOKABLE [[nodiscard]] QString fixed2(double value) const;

Q_SIGNALS:
    void archiveBaseUrlChanged();

private:
    QString archiveBaseUrl_;
};

} // namespace djmax::ui
