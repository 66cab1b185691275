#include "ui/platform/LicenseDialogController.h"

#include "ui/platform/PlatformTexts.h"

#include <QPointer>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <exception>

namespace ui {

LicenseDialogController::LicenseDialogController(
    const LicenseDocument& document, core::Scope& tasks, core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , title_(QString::fromStdString(document.title))
    // The read words its own failures; what still escapes it is unexpected and goes to `report`.
    , read_(new room::ScreenWork(tasks, {}, std::move(report), this))
{
    read_->start(
        [read = document.readText] {
            try {
                return QString::fromStdString(read());
            } catch (const std::exception&) {
                return PlatformTexts::licenseUnreadable();
            }
        },
        [this](const QString& text) { finish(text); });
}

// The work goes with the dialog and drops a read still running.
LicenseDialogController::~LicenseDialogController() = default;

void LicenseDialogController::close()
{
    read_->cancel();
}

QString LicenseDialogController::text() const
{
    return loaded_ ? text_ : PlatformTexts::licenseLoading();
}

void LicenseDialogController::dismiss()
{
    Q_EMIT dismissRequested();
}

void LicenseDialogController::setLineHeight(QQuickTextDocument* document, qreal pixels)
{
    const QPointer<QQuickTextDocument> later(document);
    QTimer::singleShot(0, this, [later, pixels] { applyLineHeight(later, pixels); });
}

void LicenseDialogController::applyLineHeight(QQuickTextDocument* document, qreal pixels)
{
    if (document == nullptr || document->textDocument() == nullptr) {
        return;
    }
    QTextDocument* text = document->textDocument();
    const auto hasHeight = [pixels](const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        return format.lineHeightType() == QTextBlockFormat::FixedHeight && format.lineHeight() == pixels;
    };
    bool done = true;
    for (QTextBlock block = text->begin(); block.isValid() && done; block = block.next()) {
        done = hasHeight(block);
    }
    // Changing the format changes the edit's text too; one that already fits is left alone.
    if (done) {
        return;
    }
    QTextBlockFormat format;
    format.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
    // Positions rather than a selection by movement, which would lay the text out first.
    QTextCursor cursor(text);
    cursor.setPosition(0);
    cursor.setPosition(text->characterCount() - 1, QTextCursor::KeepAnchor);
    cursor.mergeBlockFormat(format);
}

void LicenseDialogController::finish(const QString& text)
{
    text_ = text;
    loaded_ = true;
    Q_EMIT textChanged();
}

} // namespace ui
