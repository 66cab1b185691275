#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace djmax::ui {

/// The page header's decisions for QML: the title and whether the back button shows, for the page
/// the header belongs to and the room's states it reads.
class PageHeaderController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString route READ route WRITE setRoute NOTIFY changed FINAL)
    Q_PROPERTY(int section READ section WRITE setSection NOTIFY changed FINAL)
    Q_PROPERTY(QString scoreTab READ scoreTab WRITE setScoreTab NOTIFY changed FINAL)
    Q_PROPERTY(bool libraryPlaceSaved READ libraryPlaceSaved WRITE setLibraryPlaceSaved NOTIFY changed FINAL)
    Q_PROPERTY(QString helpTopicTitle READ helpTopicTitle WRITE setHelpTopicTitle NOTIFY changed FINAL)
    /// The route has a header row at all; the song detail draws its own.
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(bool backShown READ backShown NOTIFY changed FINAL)

public:
    explicit PageHeaderController(QObject* parent = nullptr);

    [[nodiscard]] QString route() const { return route_; }
    void setRoute(const QString& route);
    [[nodiscard]] int section() const { return section_; }
    void setSection(int section);
    [[nodiscard]] QString scoreTab() const { return scoreTab_; }
    void setScoreTab(const QString& scoreTab);
    [[nodiscard]] bool libraryPlaceSaved() const { return libraryPlaceSaved_; }
    void setLibraryPlaceSaved(bool saved);
    [[nodiscard]] QString helpTopicTitle() const { return helpTopicTitle_; }
    void setHelpTopicTitle(const QString& title);

    [[nodiscard]] bool shown() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool backShown() const;

Q_SIGNALS:
    void changed();

private:
    template <typename T> void assign(T& field, const T& value);

    QString route_ = QStringLiteral("home");
    int section_ = 3;
    QString scoreTab_ = QStringLiteral("b100");
    bool libraryPlaceSaved_ = false;
    QString helpTopicTitle_;
};

} // namespace djmax::ui
