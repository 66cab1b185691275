#pragma once

#include "ui/design/ThemePalette.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace djmax {
struct Preferences;
}

namespace djmax::ui {

/// How the DJMAX room looks: the player's appearance ("dark", "light" or following the desktop),
/// the glass frost and the title language from the preferences, and the palette they and the
/// desktop's mode ask for. Main thread only.
class RoomAppearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The room keeps its appearance.")
    /// "dark", "light" or following the system.
    Q_PROPERTY(QString mode READ mode NOTIFY changed FINAL)
    /// Whether the desktop is dark now; set by the room frame.
    Q_PROPERTY(bool systemDark READ systemDark WRITE setSystemDark NOTIFY paletteChanged FINAL)
    /// The palette the player's appearance asks for now.
    Q_PROPERTY(design::ThemePalette palette READ palette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(bool glassFrost READ glassFrost NOTIFY changed FINAL)
    Q_PROPERTY(QString titleLanguage READ titleLanguage NOTIFY changed FINAL)

public:
    /// Made on `preferences` and the desktop's mode as the room starts.
    RoomAppearance(const Preferences& preferences, bool systemDark, QObject* parent = nullptr);
    ~RoomAppearance() override;

    [[nodiscard]] QString mode() const { return QString::fromStdString(mode_); }
    [[nodiscard]] bool systemDark() const { return systemDark_; }
    void setSystemDark(bool dark);
    /// Built once per change of the display mode, accent, custom colour or the desktop's mode.
    [[nodiscard]] design::ThemePalette palette() const { return palette_; }
    [[nodiscard]] bool glassFrost() const { return glassFrost_; }
    [[nodiscard]] QString titleLanguage() const { return QString::fromStdString(titleLanguage_); }

    /// The player's preferences as they were read again.
    void follow(const Preferences& preferences);

Q_SIGNALS:
    void changed();
    void paletteChanged();

private:
    void rebuildPalette();

    std::string mode_;
    std::string accent_;
    std::string customAccent_;
    bool glassFrost_ = true;
    std::string titleLanguage_;
    bool systemDark_ = true;
    design::ThemePalette palette_;
};

} // namespace djmax::ui
