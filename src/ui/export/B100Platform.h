#pragma once

#include "ui/export/ExportTexts.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

namespace ui {

class B100Actions;

/// Who uses a platform and what it may export.
struct B100PlatformOptions {
    /// The middle of exported file names ("qz-<tag>-<UUID>.png", "Scorvane-<tag>-<time>.png").
    std::string fileTag = "b100";
    /// Names the image in the saved message.
    std::string exportName = std::string(export_texts::kImageName);
    /// Whether PNG bytes, or a PNG file, are still the image the user sees; asked on Main before an
    /// export starts and again before it is handed over. Unset answers true.
    std::function<bool(const QByteArray& png)> isCurrentBytes;
    std::function<bool(const std::string& path)> isCurrentFile;
};

/// The bytes that new off-screen images may take on a machine of `physicalBytes`, when the caller
/// already holds `heldBytes` in decoded images: a twelfth of the memory, at most 384 MiB, less a
/// 48 MiB reserve and the held bytes, never below 0.
[[nodiscard]] std::int64_t b100MemoryBudget(std::uint64_t physicalBytes, std::int64_t heldBytes);

/// The platform side of image exports, shared by the B100 image and the share cards: picture
/// loading, PNG encoding, the memory budget, and the save and share actions.
///
/// image, cover and png block their worker thread (never Main) and end with the running task's
/// cancellation when it is cancelled.
class B100Platform {
public:
    virtual ~B100Platform() = default;

    /// The platform's actions, one object for the platform's life.
    [[nodiscard]] virtual B100Actions& actions() = 0;

    /// A px × px image of the centred square of the picture that image() gives, scaled to fill it;
    /// null when image() gives none.
    [[nodiscard]] virtual QImage cover(const std::string& url, int px) = 0;

    /// The picture at `url` through the app's image loader, sized for px × px pixels; null without
    /// a request for an address that is not "https://…" or a px outside 1 … 8192, and null when
    /// loading fails.
    [[nodiscard]] virtual QImage image(const std::string& url, int px) = 0;

    /// `image` encoded as PNG; fails with "无法编码图片" when it cannot be encoded.
    [[nodiscard]] virtual QByteArray png(const QImage& image) = 0;

    /// b100MemoryBudget of the memory this process can count on.
    [[nodiscard]] virtual std::int64_t memoryBudget(std::int64_t heldBytes) const = 0;
};

} // namespace ui
