#pragma once

#include "core/Bytes.h"
#include "core/async/Scope.h"
#include "ui/cards/page/CardBackgroundFiles.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ui::room {
class ScreenWork;
}

namespace cards {

/// The card background of one key (storage owner, game and player): the picture the user imported
/// for it, the actions to pick another or to go back to the default art, and what they report.
/// The user's own file is never touched: the picker hands over normalised PNG bytes. Main thread.
class CardBackground : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/room/ScreenWork.h")
    QML_ELEMENT
    QML_UNCREATABLE("A card editor makes its background.")
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)
    /// Taking in a picked picture, and going back to the default art.
    Q_PROPERTY(ui::room::ScreenWork* importWork READ importWork CONSTANT FINAL)
    Q_PROPERTY(ui::room::ScreenWork* restoreWork READ restoreWork CONSTANT FINAL)
    /// What the last pick, read, import or restore has to tell.
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    /// "<uuid>.png" of the selected picture; empty for the default background.
    Q_PROPERTY(QString fileName READ fileNameText NOTIFY changed FINAL)

public:
    using OnPicked = std::function<void(std::optional<core::Bytes> png, std::optional<std::string> message)>;
    /// Opens the photo picker at 2880 px; the answer comes once, on Main.
    using OpenPicker = std::function<void(OnPicked onPicked)>;

    /// Starts reading the record of `key` ("<owner>:<game>:<player>") in `files`' folder. Its reads
    /// and writes run in children of `scope`; unexpected failures also go to `report`.
    CardBackground(CardBackgroundFiles files, std::string key, OpenPicker openPicker, core::Scope& scope,
        core::Scope::FailureHandler report, QObject* parent = nullptr);
    ~CardBackground() override;

    [[nodiscard]] static std::string keyOf(std::string_view owner, std::string_view gameId, std::string_view playerId);

    [[nodiscard]] const std::string& key() const { return key_; }
    [[nodiscard]] bool loaded() const { return loaded_; }
    [[nodiscard]] ::ui::room::ScreenWork* importWork() const { return import_; }
    [[nodiscard]] ::ui::room::ScreenWork* restoreWork() const { return restore_; }
    /// Whether an import or restore runs: the card editors hold their render meanwhile.
    [[nodiscard]] bool busy() const;
    [[nodiscard]] QString message() const { return message_ ? QString::fromStdString(*message_) : QString(); }
    [[nodiscard]] const std::optional<std::filesystem::path>& file() const { return file_; }
    [[nodiscard]] std::optional<std::string> fileName() const;
    [[nodiscard]] QString fileNameText() const { return QString::fromStdString(fileName().value_or(std::string())); }

    /// Whether the card page is on screen; results that arrive while it is not are refused.
    void setActive(bool active);

    /// "选择本地背景": opens the picker unless the record is still loading, an import or restore
    /// runs, or a picker is open already.
    Q_INVOKABLE void pick();
    /// "移除本地图": back to the default background.
    Q_INVOKABLE void restoreDefault();

    /// The selected picture decoded within 2880 px (sides up to 8192); null for none. Worker thread;
    /// throws what reading and decoding throw.
    [[nodiscard]] static QImage decode(const std::filesystem::path& file);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] bool stillCurrent() const { return active_; }
    void onPicked(std::optional<core::Bytes> png, std::optional<std::string> message);
    void runImport(core::Bytes png);
    void setMessage(std::optional<std::string> message);

    CardBackgroundFiles files_;
    std::string key_;
    OpenPicker openPicker_;
    ::ui::room::ScreenWork* read_;
    ::ui::room::ScreenWork* import_;
    ::ui::room::ScreenWork* restore_;
    std::optional<std::filesystem::path> file_;
    std::optional<std::string> message_;
    bool loaded_ = false;
    bool active_ = false;
    bool picking_ = false;
};

} // namespace cards
