/*
 * Declares the community page's texts as static functions, so C++ calls them without an instance
 * while QML reads the labels as properties of the singleton. The properties are CONSTANT and have
 * no change signal, so bindings do not follow a text that changes at run time.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace account::ui::site {

/// The community page's fixed labels for QML, as the singleton `SiteTexts`.
class SiteTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString back READ back CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString refresh READ refresh CONSTANT FINAL)
    Q_PROPERTY(QString close READ close CONSTANT FINAL)
    Q_PROPERTY(QString signInNote READ signInNote CONSTANT FINAL)
    Q_PROPERTY(QString signIn READ signIn CONSTANT FINAL)
    Q_PROPERTY(QString closedNote READ closedNote CONSTANT FINAL)
    Q_PROPERTY(QString reenter READ reenter CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString back();
    [[nodiscard]] static QString title();
    [[nodiscard]] static QString refresh();
    [[nodiscard]] static QString close();
    [[nodiscard]] static QString signInNote();
    [[nodiscard]] static QString signIn();
    [[nodiscard]] static QString closedNote();
    [[nodiscard]] static QString reenter();

    // Texts the C++ side sets itself.
    [[nodiscard]] static QString sessionLost();
    [[nodiscard]] static QString loadFailed();
    [[nodiscard]] static QString pageStopped();
    // Also stands in for a refusal that arrives with an empty message.
    [[nodiscard]] static QString signInFailed();
};

} // namespace account::ui::site
