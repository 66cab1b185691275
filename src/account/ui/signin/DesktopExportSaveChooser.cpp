/*
 * Asks where a ZIP export should go by handing one fixed save target to the shared desktop file
 * chooser and reducing its outcome to an optional path.
 */
#include "DesktopExportSaveChooser.h"

#include "account/ui/signin/SignInTexts.h"

#include <utility>

namespace account::ui {

DesktopExportSaveChooser::DesktopExportSaveChooser(
    QQmlEngine* engine, const QDBusConnection& connection, const QString& service)
    : chooser_(connection, service, engine)
{
}

void DesktopExportSaveChooser::chooseDestination(QWindow* window, const QString& suggestedName, Done done)
{
    const ::ui::DesktopFileChooser::SaveTarget target { SignInTexts::exportData(), suggestedName,
        SignInTexts::zipArchive(), { QStringLiteral("*.zip") }, QStringLiteral("zip") };
    chooser_.chooseSaveFile(
        window, target, [done = std::move(done)](::ui::DesktopFileChooser::Outcome outcome, const QString& path) {
            // The path counts only together with the outcome Chosen; with every other outcome the
            // caller gets nullopt, whatever `path` holds.
            done(outcome == ::ui::DesktopFileChooser::Outcome::Chosen ? std::optional(path) : std::nullopt);
        });
}

} // namespace account::ui
