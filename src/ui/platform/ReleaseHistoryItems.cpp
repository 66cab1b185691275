#include "ui/platform/ReleaseHistoryItems.h"

#include "ui/platform/PlatformTexts.h"

#include "core/ReleaseNotes.h"

#include <QVariantMap>

namespace ui {

namespace {

QString historyText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString releaseTitle(std::string_view version)
{
    return QStringLiteral("tarn Wick ") + historyText(version);
}

QStringList releaseLines(const core::ReleaseNotes& notes)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(notes.lines.size()));
    for (const std::string& line : notes.lines) {
        lines.append(historyText(line));
    }
    return lines;
}

QList<design::KeyedItem> releaseHistoryItems(
    std::string_view currentVersion, const std::optional<std::string>& expanded)
{
    const std::span<const core::ReleaseNotes> table = core::releaseNotesTable();
    QList<design::KeyedItem> items;
    items.reserve(static_cast<qsizetype>(table.size()) + 2);
    items.append({ QStringLiteral("note:offline"), QStringLiteral("note"), PlatformTexts::offlineHistory() });
    if (core::releaseNotesFor(currentVersion) == nullptr) {
        items.append({ QStringLiteral("note:unlisted"), QStringLiteral("note"),
            PlatformTexts::versionUnlisted(historyText(currentVersion)) });
    }
    for (const core::ReleaseNotes& notes : table) {
        const bool open = expanded && *expanded == notes.version;
        QVariantMap row;
        row.insert(QStringLiteral("version"), historyText(notes.version));
        row.insert(QStringLiteral("title"), releaseTitle(notes.version));
        row.insert(QStringLiteral("current"), notes.version == currentVersion);
        row.insert(QStringLiteral("expanded"), open);
        row.insert(
            QStringLiteral("state"), open ? PlatformTexts::releaseExpanded() : PlatformTexts::releaseCollapsed());
        row.insert(QStringLiteral("lines"), releaseLines(notes));
        items.append({ historyText(notes.version), QStringLiteral("release"), row });
    }
    return items;
}

} // namespace ui
