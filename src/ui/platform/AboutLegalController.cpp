/*
 * Joins the app's and a room's licence documents into one list and keeps the open dialog in step
 * with the selected title. Changes to the selection or the documents end in updateDialog(), which
 * looks the title up again and replaces the dialog only when needed. A dialog's own dismiss
 * request comes back through the same path by clearing the selection.
 */
#include "ui/platform/AboutLegalController.h"

#include "ui/platform/LicenseDialogController.h"

#include <utility>

namespace ui {

AboutLegalController::AboutLegalController(
    std::vector<LicenseDocument> appDocuments, core::Scope& tasks, core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , tasks_(tasks)
    , report_(std::move(report))
    , appDocuments_(std::move(appDocuments))
    , documents_(appDocuments_)
{
}

AboutLegalController::~AboutLegalController() = default;

void AboutLegalController::setExtraLicenses(std::vector<LicenseDocument> extraLicenses)
{
    // Starting again from the app's documents makes a second call replace the previous room's
    // documents instead of adding to them.
    documents_ = appDocuments_;
    documents_.insert(
        documents_.end(), std::make_move_iterator(extraLicenses.begin()), std::make_move_iterator(extraLicenses.end()));
    // A room's documents are new ones: a dialog that showed one reads the new one again.
    if (dialogDocument_ && *dialogDocument_ >= appDocuments_.size()) {
        // With three app documents, index 3 and up belongs to a room. Forgetting it makes
        // updateDialog() rebuild the dialog even if the new document has the same index; a dialog
        // on an app document stays open.
        dialogDocument_.reset();
    }
    Q_EMIT titlesChanged();
    updateDialog();
}

void AboutLegalController::setExtraNote(std::optional<std::string> extraNote)
{
    if (extraNote != extraNote_) {
        extraNote_ = std::move(extraNote);
        Q_EMIT extraNoteChanged();
    }
}

QStringList AboutLegalController::titles() const
{
    QStringList titles;
    titles.reserve(static_cast<qsizetype>(documents_.size()));
    for (const LicenseDocument& document : documents_) {
        titles.append(QString::fromStdString(document.title));
    }
    return titles;
}

QString AboutLegalController::extraNote() const
{
    // No note and an empty note both read as empty text here; hasExtraNote() tells them apart.
    return extraNote_ ? QString::fromStdString(*extraNote_) : QString();
}

QString AboutLegalController::selected() const
{
    return selected_ ? QString::fromStdString(*selected_) : QString();
}

void AboutLegalController::restoreSelection(std::optional<std::string> selected)
{
    if (selected != selected_) {
        selected_ = std::move(selected);
        Q_EMIT selectedChanged();
    }
    // Runs even when the selection is unchanged; updateDialog() returns early if the dialog
    // already fits.
    updateDialog();
}

void AboutLegalController::select(const QString& title)
{
    restoreSelection(title.toStdString());
}

void AboutLegalController::dismiss()
{
    restoreSelection(std::nullopt);
}

const LicenseDocument* AboutLegalController::selectedDocument() const
{
    if (!selected_) {
        return nullptr;
    }
    // The app's documents come first, so they win over a room's document of the same title.
    for (const LicenseDocument& document : documents_) {
        if (document.title == *selected_) {
            return &document;
        }
    }
    return nullptr;
}

void AboutLegalController::updateDialog()
{
    const LicenseDocument* document = selectedDocument();
    const std::optional<std::size_t> index = document != nullptr
        ? std::optional<std::size_t>(static_cast<std::size_t>(document - documents_.data()))
        : std::nullopt;
    // Equal indexes are not enough: after setExtraLicenses() has forgotten the index, a selection
    // with no match gives none on both sides while the old dialog is still open and has to close.
    if (index == dialogDocument_ && (dialog_ != nullptr) == index.has_value()) {
        return;
    }
    // Closing the dialog drops any read still running at once; the controller itself goes once
    // the screen has let go of it.
    QPointer<LicenseDialogController> closed = dialog_;
    if (closed != nullptr) {
        closed->close();
    }
    dialogDocument_ = index;
    dialog_ = document != nullptr ? new LicenseDialogController(*document, tasks_, report_, this) : nullptr;
    if (dialog_ != nullptr) {
        // A dismissal clears the selection and so re-enters updateDialog(), possibly while the
        // dialog is still emitting this signal; deleteLater() below keeps it alive until control
        // returns to the event loop.
        connect(dialog_, &LicenseDialogController::dismissRequested, this, &AboutLegalController::dismiss);
    }
    // Emitted once dialog_ holds its new value and before the old dialog is scheduled for
    // deletion, so readers of the property can move off it first.
    Q_EMIT dialogChanged();
    if (closed != nullptr) {
        closed->deleteLater();
    }
}

} // namespace ui
