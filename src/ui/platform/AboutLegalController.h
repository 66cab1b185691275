#pragma once

#include "core/async/Scope.h"
#include "ui/platform/LicenseDocument.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace ui {

class LicenseDialogController;

/// What the legal notices show and which licence dialog is open: the app's licence documents
/// followed by a room's own, their titles as buttons, and the dialog of the selected title. The
/// first document with the selected title wins; with none, no dialog shows and the selection
/// stays until such a document arrives or the dialog is dismissed. The selection is the state a
/// page saves and restores.
class AboutLegalController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("ui/platform/LicenseDialogController.h")
    QML_ELEMENT
    QML_UNCREATABLE("A page makes the legal notices with its licence documents.")
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged FINAL)
    Q_PROPERTY(QString extraNote READ extraNote NOTIFY extraNoteChanged FINAL)
    Q_PROPERTY(bool hasExtraNote READ hasExtraNote NOTIFY extraNoteChanged FINAL)
    /// The selected title; empty while none is selected.
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged FINAL)
    /// The open dialog, or null.
    Q_PROPERTY(ui::LicenseDialogController* dialog READ dialog NOTIFY dialogChanged FINAL)

public:
    /// Dialogs read their documents in children of `tasks`, which outlives this; what fails there
    /// unexpectedly goes to `report`.
    AboutLegalController(std::vector<LicenseDocument> appDocuments, core::Scope& tasks,
        core::Scope::FailureHandler report, QObject* parent = nullptr);
    ~AboutLegalController() override;

    /// A room's own documents, listed after the app's.
    void setExtraLicenses(std::vector<LicenseDocument> extraLicenses);
    /// One more note in the licence panel, between the summary and the first button.
    void setExtraNote(std::optional<std::string> extraNote);

    [[nodiscard]] QStringList titles() const;
    [[nodiscard]] QString extraNote() const;
    [[nodiscard]] bool hasExtraNote() const { return extraNote_.has_value(); }
    [[nodiscard]] QString selected() const;
    [[nodiscard]] LicenseDialogController* dialog() const { return dialog_; }

    /// The saved selection, none when nothing was open.
    [[nodiscard]] std::optional<std::string> savedSelection() const { return selected_; }
    void restoreSelection(std::optional<std::string> selected);

    /// A tap on a document's button.
    Q_INVOKABLE void select(const QString& title);
    /// The dialog's back gesture, outside tap or "关闭".
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void titlesChanged();
    void extraNoteChanged();
    void selectedChanged();
    void dialogChanged();

private:
    [[nodiscard]] const LicenseDocument* selectedDocument() const;
    void updateDialog();

    core::Scope& tasks_;
    core::Scope::FailureHandler report_;
    std::vector<LicenseDocument> appDocuments_;
    std::vector<LicenseDocument> documents_;
    std::optional<std::string> extraNote_;
    std::optional<std::string> selected_;
    // The document the open dialog reads, by its place in the list.
    std::optional<std::size_t> dialogDocument_;
    QPointer<LicenseDialogController> dialog_;
};

} // namespace ui

// QML's type files know it as "ui::AboutLegalController", a spelling the rooms' own `ui` namespaces would hide.
namespace account::ui {
using ::ui::AboutLegalController;
}
