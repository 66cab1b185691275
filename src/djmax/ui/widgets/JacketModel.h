#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

class DjmaxWidgets;

/// What a song's jacket shows: its title in the chosen language, the placeholder under the
/// picture, and where the picture is, as an address and as the app's image provider serves it.
/// `song` is a djmax::Song or null, `resources` the module's resource data (DomainValues.h); the
/// archive's address comes from the engine's DjmaxWidgets.
class JacketModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant song READ song WRITE setSong NOTIFY changed FINAL)
    Q_PROPERTY(QVariant resources READ resources WRITE setResources NOTIFY changed FINAL)
    Q_PROPERTY(QString titleLanguage READ titleLanguage WRITE setTitleLanguage NOTIFY changed FINAL)
    /// The display title, or an empty text without a song.
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed FINAL)
    /// Empty without a song or when nothing says where its jacket is.
    Q_PROPERTY(QUrl url READ url NOTIFY changed FINAL)
    /// "image://jackets/" and then `url` encoded as one segment; empty where `url` is.
    Q_PROPERTY(QUrl source READ source NOTIFY changed FINAL)

public:
    explicit JacketModel(QObject* parent = nullptr);

    [[nodiscard]] QVariant song() const { return song_; }
    void setSong(const QVariant& song);
    [[nodiscard]] QVariant resources() const { return resources_; }
    void setResources(const QVariant& resources);
    [[nodiscard]] QString titleLanguage() const { return titleLanguage_; }
    void setTitleLanguage(const QString& titleLanguage);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString placeholder() const;
    [[nodiscard]] QUrl url() const;
    [[nodiscard]] QUrl source() const;

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    QVariant song_;
    QVariant resources_;
    QString titleLanguage_ = QStringLiteral("ko");
    QPointer<DjmaxWidgets> widgets_;
};

} // namespace djmax::ui
