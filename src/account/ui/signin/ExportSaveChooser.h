#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWindow;

namespace account::ui {

/// Asks the user where a finished export goes. `done` runs once, later, on the main thread, with
/// the chosen path, or none when the user closed the chooser or none could be shown.
class ExportSaveChooser {
public:
    using Done = std::function<void(std::optional<QString> path)>;

    virtual ~ExportSaveChooser() = default;

    /// Offers `suggestedName` over `window`.
    virtual void chooseDestination(QWindow* window, const QString& suggestedName, Done done) = 0;
};

} // namespace account::ui
