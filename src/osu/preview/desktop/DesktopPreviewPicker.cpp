#include "osu/preview/desktop/DesktopPreviewPicker.h"

#include "osu/preview/PreviewFailure.h"
#include "osu/preview/PreviewFiles.h"
#include "osu/preview/PreviewImport.h"
#include "osu/preview/PreviewState.h"
#include "osu/preview/PreviewTexts.h"

#include "ui/platform/DesktopFileChooser.h"
#include "ui/platform/TopViewController.h"

#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"

#include <QPointer>

namespace osu::preview {

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

ui::DesktopFileChooser::FileFilter filterFor(bool skin)
{
    QStringList patterns;
    for (const std::string_view extension : pickerExtensions(skin)) {
        const QString text = qText(extension);
        // The portal's patterns hold case: both spellings are offered.
        patterns << QStringLiteral("*.") + text << QStringLiteral("*.") + text.toUpper();
    }
    return skin
        ? ::ui::DesktopFileChooser::FileFilter { qText(texts::kChooseSkin), qText(texts::kSkinFiles), patterns }
        : ::ui::DesktopFileChooser::FileFilter { qText(texts::kChooseBeatmap), qText(texts::kBeatmapFiles), patterns };
}

} // namespace

DesktopPreviewPicker::DesktopPreviewPicker(::ui::DesktopFileChooser& chooser, PreviewState& state, bool skin,
    core::Scope::FailureHandler report, std::string folder, QObject* parent)
    : QObject(parent)
    , chooser_(chooser)
    , state_(state)
    , skin_(skin)
    , report_(std::move(report))
    , folder_(std::move(folder))
    , scope_([report = report_](std::exception_ptr failure) {
        if (report) {
            report(std::move(failure));
        }
    })
{
}

DesktopPreviewPicker::~DesktopPreviewPicker()
{
    scope_.cancel();
}

void DesktopPreviewPicker::open()
{
    QWindow* window = ::ui::topViewController();
    if (window == nullptr) {
        state_.setMessage(std::string(texts::kPickerUnavailable));
        return;
    }
    const QPointer<DesktopPreviewPicker> self(this);
    chooser_.chooseFile(
        window, filterFor(skin_), [self](::ui::DesktopFileChooser::Outcome outcome, const QString& path) {
            if (self.isNull()) {
                return;
            }
            switch (outcome) {
            case ::ui::DesktopFileChooser::Outcome::Chosen:
                self->import(path);
                break;
            case ::ui::DesktopFileChooser::Outcome::Closed:
                break;
            case ::ui::DesktopFileChooser::Outcome::Unavailable:
                self->state_.setMessage(std::string(texts::kPickerUnavailable));
                break;
            }
        });
}

void DesktopPreviewPicker::import(const QString& path)
{
    const QPointer<DesktopPreviewPicker> self(this);
    scope_.launch(
        core::Dispatchers::io(), [self, path = path.toStdString(), skin = skin_, folder = folder_, report = report_] {
            std::function<void(DesktopPreviewPicker&)> outcome;
            try {
                PreviewDocument document = importPickedFile(path, skin, folder.empty() ? previewDirectory() : folder);
                outcome = [document = std::move(document)](DesktopPreviewPicker& picker) {
                    picker.state_.applyDocument(document, picker.skin_, std::nullopt);
                };
            } catch (const core::Cancelled&) {
                throw;
            } catch (...) {
                const std::string text
                    = previewFailureText(std::current_exception(), std::string(texts::kImportFailed), report);
                outcome = [text](DesktopPreviewPicker& picker) { picker.state_.setMessage(text); };
            }
            core::Dispatchers::main().post([self, outcome = std::move(outcome)] {
                if (!self.isNull()) {
                    outcome(*self);
                }
            });
        });
}

} // namespace osu::preview
