/*
 * Hands UTF-8 text to the system clipboard through Qt, doing nothing when Qt returns no clipboard.
 */
#include "ui/platform/DesktopClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

void DesktopClipboard::setText(const std::string& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
    }
}

} // namespace ui
