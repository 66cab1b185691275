#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QQmlEngine;

namespace djmax {
class ResourceRoot;
}

namespace djmax::ui {

class ClassStyleStore;

/// What the DJMAX widgets of one engine share: where the record-archive service keeps the jackets
/// that the resources do not place, and the shipped files they read. The app shell fills it before
/// it loads any QML; widgets and screens read it as the singleton `DjmaxWidgets`.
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

    /// The shipped files the widgets read; set once, before any QML is loaded.
    void setResources(std::shared_ptr<const ResourceRoot> resources);
    /// The DJ CLASS colours of the shipped files, their read started on first use (its failures
    /// go to the engine's failure handler); null without resources.
    [[nodiscard]] ClassStyleStore* classStyles();

Q_SIGNALS:
    void archiveBaseUrlChanged();

private:
    QString archiveBaseUrl_;
    std::shared_ptr<const ResourceRoot> resources_;
    QPointer<ClassStyleStore> classStyles_;
};

} // namespace djmax::ui
