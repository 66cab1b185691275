#pragma once

#include "ExportSaveChooser.h"

#include "ui/platform/DesktopFileChooser.h"

#include <QDBusConnection>

class QQmlEngine;

namespace account::ui {

/// Where the export goes on the desktop: the desktop's file chooser in save mode (the portal's,
/// else the app's own, opening in the documents folder), for a ZIP archive.
class DesktopExportSaveChooser : public ExportSaveChooser {
public:
    /// Asks the portal `service` on `connection` first; the app's own chooser is made in `engine`.
    explicit DesktopExportSaveChooser(QQmlEngine* engine,
        const QDBusConnection& connection = QDBusConnection::sessionBus(),
        const QString& service = ::ui::DesktopFileChooser::portalService());

    void chooseDestination(QWindow* window, const QString& suggestedName, Done done) override;

private:
    ::ui::DesktopFileChooser chooser_;
};

} // namespace account::ui
