#include "ui/platform/LicenseDialogController.h"

#include "core/async/CurrentJob.h"
#include "core/async/Dispatchers.h"
#include "core/async/MainDispatcher.h"
#include "ui/design/PlatformUi.h"

#include <QPointer>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <exception>
#include <string>

namespace ui {

LicenseDialogController::LicenseDialogController(const LicenseDocument& document, QObject* parent)
    : QObject(parent)
    , title_(QString::fromStdString(document.title))
    // The read catches its own failures, and a cancellation is no failure: what still escapes is
    // unexpected and goes to the app's handler.
    , scope_(design::PlatformUi::scopeFor(*this))
{
    const QPointer<LicenseDialogController> self(this);
    scope_.launch(core::Dispatchers::io(), [self, read = document.readText] {
        QString text;
        try {
            text = QString::fromStdString(read());
        } catch (const std::exception&) {
            text = QStringLiteral("许可全文暂时无法读取");
        }
        // A dialog closed meanwhile drops the text.
        core::ensureActive();
        core::Dispatchers::main().post([self, text] {
            if (self != nullptr) {
                self->finish(text);
            }
        });
    });
}

LicenseDialogController::~LicenseDialogController()
{
    scope_.cancel();
}

void LicenseDialogController::close()
{
    scope_.cancel();
}

QString LicenseDialogController::text() const
{
    return loaded_ ? text_ : QStringLiteral("正在读取许可…");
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
