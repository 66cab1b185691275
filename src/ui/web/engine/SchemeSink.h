#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickWebEngineProfile;
class QWebEngineUrlSchemeHandler;

namespace ui::web {

/// A declared scheme that a page's rule reads from its navigations but that is never served: on
/// `profile` every request of `scheme` is refused. Installed, the engine hands navigations of the
/// scheme to the view's rule instead of blocking them as an unknown protocol.
class SchemeSink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* profile READ profile WRITE setProfile NOTIFY changed FINAL)
    Q_PROPERTY(QString scheme READ scheme WRITE setScheme NOTIFY changed FINAL)

public:
    explicit SchemeSink(QObject* parent = nullptr);
    ~SchemeSink() override;

    [[nodiscard]] QObject* profile() const;
    void setProfile(QObject* profile);
    [[nodiscard]] QString scheme() const { return scheme_; }
    void setScheme(const QString& scheme);

Q_SIGNALS:
    void changed();

private:
    void install();

    QPointer<QQuickWebEngineProfile> profile_;
    QString scheme_;
    QWebEngineUrlSchemeHandler* handler_ = nullptr;
};

} // namespace ui::web
