#pragma once

#include "account/upload/EventPhotoSource.h"

#include <memory>

namespace ui {
class DesktopFileChooser;
}

namespace account::upload {

/// The event photos' source on the desktop: the file chooser (portal, else the app's own) for up
/// to six images, shown over the app's top window; without a shown window, Unavailable at once.
/// Main thread.
class DesktopEventPhotoSource final : public EventPhotoSource {
public:
    /// `chooser` outlives the source.
    explicit DesktopEventPhotoSource(::ui::DesktopFileChooser& chooser);
    ~DesktopEventPhotoSource() override;
    DesktopEventPhotoSource(const DesktopEventPhotoSource&) = delete;
    DesktopEventPhotoSource& operator=(const DesktopEventPhotoSource&) = delete;

    void choose(Done done) override;

private:
    ::ui::DesktopFileChooser& chooser_;
    // Gone with the source, so a late answer of the chooser reaches nobody.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace account::upload
