#include "account/ui/personal/AboutItems.h"

#include "account/ui/personal/PersonalTexts.h"
#include "core/TextFormat.h"

#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <utility>

namespace account::ui::personal {

namespace {

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string text(const QString& text)
{
    return text.toStdString();
}

// The community artwork of this build is the app's own, drawn by its generator.
constexpr const char* kArtworkRights = "© 2026 Scorvane developers";

std::string count(std::size_t value)
{
    return core::format("%,d", { static_cast<std::int64_t>(value) });
}

AboutRow mail(const core::AboutLinks& links)
{
    AboutRow row = AboutRow::link(text(PersonalTexts::feedbackMail()), links.feedbackMailto());
    row.detail = links.feedbackEmail;
    row.email = true;
    return row;
}

AboutRow titleOnly(std::string title, std::string url)
{
    AboutRow row = AboutRow::link(std::move(title), std::move(url));
    row.detail.reset();
    return row;
}

QVariantMap panelPayload(const AboutPanel& panel)
{
    QVariantList rows;
    rows.reserve(static_cast<qsizetype>(panel.rows.size()));
    for (const AboutRow& row : panel.rows) {
        QVariantMap entry;
        switch (row.kind) {
        case AboutRow::Kind::Link:
            entry.insert(QStringLiteral("kind"), QStringLiteral("link"));
            break;
        case AboutRow::Kind::Text:
            entry.insert(QStringLiteral("kind"), QStringLiteral("text"));
            break;
        case AboutRow::Kind::Note:
            entry.insert(QStringLiteral("kind"), QStringLiteral("note"));
            break;
        case AboutRow::Kind::Divider:
            entry.insert(QStringLiteral("kind"), QStringLiteral("divider"));
            break;
        }
        entry.insert(QStringLiteral("text"), qtext(row.text));
        entry.insert(QStringLiteral("url"), qtext(row.url));
        entry.insert(QStringLiteral("detail"), row.detail ? QVariant(qtext(*row.detail)) : QVariant());
        entry.insert(QStringLiteral("email"), row.email);
        rows.append(entry);
    }
    QVariantMap payload;
    payload.insert(QStringLiteral("heading"), qtext(panel.heading));
    payload.insert(QStringLiteral("rows"), rows);
    return payload;
}

std::string trimmedBase(std::string base)
{
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

} // namespace

AboutRow AboutRow::link(std::string title, std::string url)
{
    AboutRow row;
    row.kind = Kind::Link;
    row.text = std::move(title);
    row.detail = url;
    row.url = std::move(url);
    return row;
}

AboutRow AboutRow::plain(std::string title, std::string detail)
{
    AboutRow row;
    row.kind = Kind::Text;
    row.text = std::move(title);
    row.detail = std::move(detail);
    return row;
}

AboutRow AboutRow::note(std::string text)
{
    AboutRow row;
    row.text = std::move(text);
    return row;
}

AboutRow AboutRow::divider()
{
    AboutRow row;
    row.kind = Kind::Divider;
    return row;
}

std::vector<AboutPanel> aboutCredits(const AboutInput& input)
{
    const core::AboutLinks& links = input.links;
    const std::string archive = trimmedBase(input.archiveBase);
    AboutPanel sources { "about-sources", text(PersonalTexts::dataSources()),
        {
            AboutRow::link("V-ARCHIVE", archive),
            AboutRow::note(text(PersonalTexts::archiveNote())),
            AboutRow::link(text(PersonalTexts::archiveApi()), archive + "/info/manual/api"),
            AboutRow::divider(),
            AboutRow::link("EZ2PATTERN", links.ez2pattern),
            AboutRow::note(text(PersonalTexts::patternNote(qtext(count(input.facts.supplementSongs))))),
            AboutRow::link(text(PersonalTexts::patternApi()), links.ez2patternApi()),
            AboutRow::divider(),
            AboutRow::link("Hangibot", links.hangibot),
            AboutRow::note(text(
                PersonalTexts::radarNote(qtext(input.facts.radarFetchedAt), qtext(count(input.facts.radarCharts))))),
            AboutRow::divider(),
            AboutRow::link("Steam · DJMAX RESPECT V", links.steamDlc),
            AboutRow::note(text(PersonalTexts::steamNote())),
            AboutRow::divider(),
            AboutRow::link(text(PersonalTexts::heybox()), links.heybox),
            AboutRow::note(text(PersonalTexts::heyboxNote())),
        } };
    // The glass surfaces are drawn by Qt Quick itself, and the artwork is the app's own.
    AboutPanel openSource { "about-open-source", text(PersonalTexts::openSource()),
        {
            AboutRow::link("Qt Quick", "https://code.qt.io/cgit/qt/qtdeclarative.git/"),
            AboutRow::note(text(PersonalTexts::glassNote(qtext(input.qtVersion)))),
            AboutRow::divider(),
            AboutRow::link("Scorvane artgen", links.artworkSource()),
            AboutRow::note(text(PersonalTexts::artworkNote()) + kArtworkRights),
        } };
    return { std::move(sources), std::move(openSource) };
}

QList<design::KeyedItem> aboutItems(const AboutInput& input)
{
    QList<design::KeyedItem> items;
    items.reserve(9);
    QVariantMap header;
    header.insert(QStringLiteral("title"), QStringLiteral("tarn Wick"));
    header.insert(QStringLiteral("version"), qtext(input.version));
    header.insert(QStringLiteral("author"), PersonalTexts::author(qtext(input.links.authorName)));
    header.insert(QStringLiteral("updateNote"), input.updater ? QString() : PersonalTexts::noInAppUpdate());
    header.insert(QStringLiteral("disclaimer"), PersonalTexts::disclaimer());
    header.insert(QStringLiteral("guide"), input.guide);
    items.append({ QStringLiteral("about-header"), QStringLiteral("header"), header });
    if (input.notices) {
        items.append({ QStringLiteral("about-notices"), QStringLiteral("notices"), {} });
    }
    if (input.updater) {
        items.append({ QStringLiteral("about-update"), QStringLiteral("update"), {} });
    }
    const core::AboutLinks& links = input.links;
    const AboutPanel feedback { "about-feedback", text(PersonalTexts::authorAndFeedback()),
        { AboutRow::link(text(PersonalTexts::githubIssues()), links.issues()), mail(links),
            titleOnly(text(PersonalTexts::feedbackGroup()), links.feedbackGroup) } };
    const AboutPanel download { "about-download", text(PersonalTexts::projectAndDownload()),
        { AboutRow::link(text(PersonalTexts::zozDownload()), links.zozReleases()),
            AboutRow::link(text(PersonalTexts::githubDownload()), links.githubReleases()) } };
    for (const AboutPanel* panel : { &feedback, &download }) {
        items.append({ qtext(panel->key), QStringLiteral("panel"), panelPayload(*panel) });
    }
    items.append({ QStringLiteral("about-legal"), QStringLiteral("legal"), {} });
    if (!input.roomSources) {
        for (const AboutPanel& panel : aboutCredits(input)) {
            items.append({ qtext(panel.key), QStringLiteral("panel"), panelPayload(panel) });
        }
    } else if (input.sources) {
        for (const AboutPanel& panel : *input.sources) {
            items.append({ qtext(panel.key), QStringLiteral("panel"), panelPayload(panel) });
        }
    } else if (input.sourcesFailure) {
        items.append(
            { QStringLiteral("about-sources-failure"), QStringLiteral("failure"), qtext(*input.sourcesFailure) });
    }
    return items;
}

} // namespace account::ui::personal
