#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace ui {

class ExternalLinks;

/// Opens `url` outside the app through `links`; when it cannot be opened (at once or when the
/// desktop reports so later), the message bar shows PlatformTexts::linkFailed. Only https, http and mailto
/// addresses are handed on at all (core::isOpenableLink). Main thread.
void openExternal(ExternalLinks& links, const std::string& url);

/// The same for an address built from outside data: it must also be an https or http address
/// whose host is one of `hosts` (core::isOpenableLinkOnHosts), else nothing opens and the message
/// shows.
void openExternalOnHosts(ExternalLinks& links, const std::string& url, const std::vector<std::string>& hosts);

/// How a screen's QML opens outside addresses: the link rows and buttons of its pages call it, and
/// it goes through the screen's ExternalLinks. Main thread.
class LinkOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its link opener over its links.")

public:
    /// `links` outlives the opener.
    explicit LinkOpener(ExternalLinks& links, QObject* parent = nullptr);

    /// openExternal.
    Q_INVOKABLE void open(const QString& url) const;
    /// A link row's tap (SourceLink): `url` as openExternal opens it, or, when `hosts` is not empty
    /// (an address built from data), only on those hosts. `email` names a mail address, which the
    /// desktop hands to its mail program through the same open.
    Q_INVOKABLE void openSource(const QString& url, bool email, const QStringList& hosts) const;

private:
    ExternalLinks& links_;
};

} // namespace ui

// QML's type files know it as "ui::LinkOpener", a spelling the rooms' own `ui` namespaces would hide.
namespace account::ui {
using ::ui::LinkOpener;
}
namespace djmax::ui {
using ::ui::LinkOpener;
}
namespace osu::ui {
using ::ui::LinkOpener;
}
