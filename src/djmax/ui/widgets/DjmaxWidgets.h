#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;

namespace djmax::ui {

/// What the DJMAX widgets of one engine share: where the record-archive service keeps the jackets
/// that the resources do not place. The app shell fills it before it loads any QML; widgets and
/// screens read it as the singleton `DjmaxWidgets`.
class DjmaxWidgets : public QObject {
    Q_OBJECT
    /// The record-archive service's address, under which jackets without an address of their own
    /// are found. Empty: no archive jackets.
    Q_PROPERTY(QString archiveBaseUrl READ archiveBaseUrl WRITE setArchiveBaseUrl NOTIFY archiveBaseUrlChanged FINAL)

public:
    explicit DjmaxWidgets(QObject* parent = nullptr);

    /// The instance `engine` gives QML, made on first use and kept by the engine.
    [[nodiscard]] static DjmaxWidgets* of(QQmlEngine& engine);

    [[nodiscard]] QString archiveBaseUrl() const { return archiveBaseUrl_; }
    void setArchiveBaseUrl(const QString& url);

Q_SIGNALS:
    void archiveBaseUrlChanged();

private:
    QString archiveBaseUrl_;
};

} // namespace djmax::ui
