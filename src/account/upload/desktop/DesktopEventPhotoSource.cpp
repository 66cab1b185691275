#include "account/upload/desktop/DesktopEventPhotoSource.h"

#include "account/upload/EventPhotoPicker.h"

#include "ui/platform/DesktopFileChooser.h"
#include "ui/platform/TopViewController.h"

#include <QStringList>

#include <string>
#include <utility>
#include <vector>

namespace account::upload {

DesktopEventPhotoSource::DesktopEventPhotoSource(ui::DesktopFileChooser& chooser)
    : chooser_(chooser)
{
}

DesktopEventPhotoSource::~DesktopEventPhotoSource()
{
    *alive_ = false;
}

void DesktopEventPhotoSource::choose(Done done)
{
    QWindow* window = ui::topViewController();
    if (window == nullptr) {
        done(Outcome::Unavailable, {});
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    chooser_.chooseImages(window, static_cast<int>(EventPhotoPicker::MOST_PHOTOS),
        [alive, done = std::move(done)](ui::DesktopFileChooser::Outcome outcome, const QStringList& chosen) {
            const std::shared_ptr<bool> still = alive.lock();
            if (still == nullptr || !*still) {
                return;
            }
            std::vector<std::string> paths;
            for (const QString& path : chosen) {
                paths.push_back(path.toStdString());
            }
            switch (outcome) {
            case ui::DesktopFileChooser::Outcome::Chosen:
                done(Outcome::Chosen, std::move(paths));
                break;
            case ui::DesktopFileChooser::Outcome::Closed:
                done(Outcome::Closed, {});
                break;
            case ui::DesktopFileChooser::Outcome::Unavailable:
                done(Outcome::Unavailable, {});
                break;
            }
        });
}

} // namespace account::upload
