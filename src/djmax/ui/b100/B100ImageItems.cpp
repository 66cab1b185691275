#include "djmax/ui/b100/B100ImageItems.h"

#include "djmax/ui/b100/B100Texts.h"

#include "core/text/Whitespace.h"
#include "djmax/ui/b100/B100Document.h"
#include "djmax/ui/b100/B100ExportSession.h"

#include <QVariantMap>

#include <algorithm>
#include <filesystem>

namespace djmax::ui {

QList<design::KeyedItem> b100DocumentItems(const B100Document& document)
{
    QList<design::KeyedItem> items;
    const QString name = QString::fromStdString(std::filesystem::path(document.file).filename().string());
    const std::int32_t count = (document.height + kB100PreviewRows - 1) / kB100PreviewRows;
    for (std::int32_t index = 0; index < count; ++index) {
        const std::int32_t top = index * kB100PreviewRows;
        const std::int32_t rows = std::min(kB100PreviewRows, document.height - top);
        items.append({ QStringLiteral("b100-region:%1:%2").arg(name).arg(index), QStringLiteral("region"),
            QVariantMap { { QStringLiteral("index"), index }, { QStringLiteral("top"), top },
                { QStringLiteral("rows"), rows },
                { QStringLiteral("aspect"), static_cast<double>(rows) / document.width } } });
    }
    return items;
}

QList<design::KeyedItem> b100ImageItems(const B100ExportSession& session)
{
    QList<design::KeyedItem> items;
    items.append({ QStringLiteral("b100-options"), QStringLiteral("options"), {} });
    if (session.busy()) {
        const QString status = core::text::isBlank(session.status()) ? B100Texts::generating() : session.statusText();
        items.append({ QStringLiteral("b100-progress"), QStringLiteral("progress"), status });
    } else if (session.error()) {
        items.append({ QStringLiteral("b100-error"), QStringLiteral("error"), session.errorText() });
    }
    const std::optional<B100Document>& document = session.document();
    if (document && !session.busy()) {
        items.append({ QStringLiteral("b100-size"), QStringLiteral("size"),
            B100Texts::imageSize(document->width, document->height) });
        items.append({ QStringLiteral("b100-zoom"), QStringLiteral("zoom"), {} });
        items.append(b100DocumentItems(*document));
    }
    return items;
}

} // namespace djmax::ui
