#include "osu/ui/toolbox/BeatmapPicker.h"

#include "osu/ui/toolbox/OsuToolboxTexts.h"

#include "osu/data/PickedImport.h"
#include "osu/engine/OsuToolbox.h"

#include "core/text/Whitespace.h"
#include "ui/platform/DesktopFileChooser.h"
#include "ui/platform/TopViewController.h"

#include <QFileInfo>
#include <QPointer>

#include <utility>

namespace osu::ui {

BeatmapPicker::BeatmapPicker(::ui::DesktopFileChooser* chooser, std::shared_ptr<engine::OsuToolbox> toolbox,
    std::shared_ptr<engine::BeatmapAnalyser> analyser, std::string folder, QObject* parent)
    : QObject(parent)
    , chooser_(chooser)
    , toolbox_(std::move(toolbox))
    , analyser_(std::move(analyser))
    , folder_(std::move(folder))
{
    if (!folder_.empty()) {
        PickedImport::sweep(folder_);
    }
}

BeatmapPicker::~BeatmapPicker()
{
    // The room leaves: the copies go, and a retry still held by the tool reads nothing.
    for (const std::weak_ptr<PickedImport>& held : imports_) {
        if (const std::shared_ptr<PickedImport> import = held.lock()) {
            import->discard();
        }
    }
}

std::string BeatmapPicker::displayNameOf(const QString& path)
{
    const std::string name = QFileInfo(path).fileName().toStdString();
    return core::text::isBlank(name) ? OsuToolboxTexts::chosenFile().toStdString() : name;
}

void BeatmapPicker::open()
{
    QWindow* window = ::ui::topViewController();
    if (chooser_ == nullptr || window == nullptr) {
        toolbox_->fail(OsuToolboxTexts::noChooser().toStdString());
        return;
    }
    const QPointer<BeatmapPicker> self(this);
    // Beatmaps are told by their content, so every file is offered too.
    chooser_->chooseFile(window,
        { OsuToolboxTexts::chooseTitle(), OsuToolboxTexts::beatmapFilter(),
            { QStringLiteral("*.osu"), QStringLiteral("*.osz"), QStringLiteral("*.zip") } },
        [self](::ui::DesktopFileChooser::Outcome outcome, const QString& path) {
            if (self == nullptr) {
                return;
            }
            switch (outcome) {
            case ::ui::DesktopFileChooser::Outcome::Chosen:
                self->picked(path);
                break;
            case ::ui::DesktopFileChooser::Outcome::Closed:
                // Cancelled: the tool keeps what it shows.
                break;
            case ::ui::DesktopFileChooser::Outcome::Unavailable:
                self->toolbox_->fail(OsuToolboxTexts::noChooser().toStdString());
                break;
            }
        });
}

void BeatmapPicker::picked(const QString& path)
{
    std::string name = displayNameOf(path);
    auto import = std::make_shared<PickedImport>(path.toStdString(), name, folder_);
    std::erase_if(imports_, [](const std::weak_ptr<PickedImport>& held) { return held.expired(); });
    imports_.push_back(import);
    // The tool keeps the reader as its retry while the import has not succeeded; the copy goes
    // with the last reader.
    toolbox_->import(
        std::move(name), [import] { return import->read(); }, analyser_);
}

} // namespace osu::ui
