#pragma once

#include "core/Bytes.h"
#include "core/async/Scope.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {

class DesktopFileChooser;

/// Picks one image and hands it over normalised (see core::normalizeImage): the desktop's
/// stand-in for the photo picker. Each opening ends in exactly one call of the callback, on the
/// main thread, unless the picker is destroyed first:
/// - a picked and normalised image: the PNG bytes, no message;
/// - the chooser closed without a file: neither;
/// - no window of the app is shown: no bytes, "当前无法打开照片选择器";
/// - the file cannot be read or normalised: no bytes, "图片读取失败，请选择有效且不超过32MB的图片".
/// The picked file is read, never changed, moved or deleted.
class PhotoPicker : public QObject {
    Q_OBJECT

public:
    using OnPicked = std::function<void(std::optional<core::Bytes> png, std::optional<std::string> message)>;

    PhotoPicker(DesktopFileChooser& chooser, std::int32_t maxPixelSize, OnPicked onPicked, QObject* parent = nullptr);
    ~PhotoPicker() override;

    /// A result still on its way is handed to the newest callback, at the newest size.
    void setOnPicked(OnPicked onPicked);
    void setMaxPixelSize(std::int32_t maxPixelSize);

    /// Shows the chooser over the app's top window. Main thread.
    void open();

    /// At most this many bytes of a picked file are read: one more than normalising accepts,
    /// so an oversized file is refused without reading it all.
    [[nodiscard]] static std::size_t readLimit();

private:
    void normalize(const QString& path);
    void deliver(std::optional<core::Bytes> png, std::optional<std::string> message);

    DesktopFileChooser& chooser_;
    std::int32_t maxPixelSize_;
    OnPicked onPicked_;
    core::Scope scope_;
};

} // namespace ui
