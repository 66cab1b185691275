/*
 * Takes the page's choices into the editor's state and answers its questions about the card. The
 * theme and layout setters call pushRequest() and emit changed() themselves, while the other
 * choices store a value and go through recompute(). The song, pattern and chip reads describe the
 * record held in data_ and not the selected fields, so they follow the card as last computed. The
 * setters skip a value that is already stored.
 */
#include "djmax/ui/share/DjmaxCardEditor.h"

#include "djmax/domain/KeyModes.h"
#include "ui/cards/CardLayout.h"
#include "ui/cards/CardTheme.h"
#include "ui/cards/page/ProfileCardLines.h"

// The editor's choices and what the page reads of them.
namespace djmax::ui {

void DjmaxCardEditor::setTheme(int theme)
{
    // The index picks from CARD_THEMES but is compared with theme(), which is the enum's own
    // number, so the table has to list the themes in enum order. An index out of range is ignored.
    if (theme >= 0 && theme < static_cast<int>(cards::CARD_THEMES.size()) && theme != this->theme()) {
        theme_ = cards::CARD_THEMES[static_cast<std::size_t>(theme)];
        pushRequest();
        Q_EMIT changed();
    }
}

void DjmaxCardEditor::setLayout(int layout)
{
    if (layout >= 0 && layout < static_cast<int>(cards::CARD_LAYOUTS.size()) && layout != this->layout()) {
        layout_ = cards::CARD_LAYOUTS[static_cast<std::size_t>(layout)];
        pushRequest();
        Q_EMIT changed();
    }
}

QStringList DjmaxCardEditor::themeLabels() const
{
    QStringList labels;
    for (const cards::CardTheme theme : cards::CARD_THEMES) {
        const std::string_view label = cards::cardColors(theme).label;
        // The label's length is passed along because a string_view need not end in a null
        // character.
        labels.append(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    return labels;
}

QStringList DjmaxCardEditor::layoutLabels() const
{
    QStringList labels;
    for (const cards::CardLayout layout : cards::CARD_LAYOUTS) {
        const std::string_view label = cards::cardLayoutLabel(layout);
        labels.append(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    return labels;
}

double DjmaxCardEditor::previewAspect() const
{
    return cards::previewAspect(*session_, layout_);
}

int DjmaxCardEditor::main() const
{
    // A main_ that is no key mode falls back to the mode given by setModuleMode(), so selectMain()
    // can store a number without checking it.
    return isKeyMode(main_) ? main_ : moduleMode_;
}

void DjmaxCardEditor::selectMain(int mode)
{
    if (mode != main_) {
        main_ = mode;
        recompute();
    }
}

void DjmaxCardEditor::setShowRecord(bool show)
{
    // Compares with the stored wish, not with recordChecked(), which is also false while there is
    // no record. The wish therefore survives a card without a record and applies again once one
    // appears.
    if (show != showRecord_) {
        showRecord_ = show;
        recompute();
    }
}

void DjmaxCardEditor::setShowRadar(bool show)
{
    if (show != showRadar_) {
        showRadar_ = show;
        recompute();
    }
}

void DjmaxCardEditor::setShowArt(bool show)
{
    if (show != showArt_) {
        showArt_ = show;
        recompute();
    }
}

void DjmaxCardEditor::setShowDate(bool show)
{
    if (show != showDate_) {
        showDate_ = show;
        recompute();
    }
}

QString DjmaxCardEditor::songValue() const
{
    return hasRecord() ? QString::fromStdString(data_->input.record->name) : QString();
}

QString DjmaxCardEditor::pattern() const
{
    return hasRecord() ? QString::fromStdString(data_->input.record->pattern) : QString();
}

QStringList DjmaxCardEditor::patterns() const
{
    QStringList chips;
    // hasRecord() also proves that data_ holds a value, which the dereferences below rely on.
    if (!hasRecord() || !appData_.catalog) {
        return chips;
    }
    for (const Song& song : appData_.catalog->get().songs) {
        if (song.title != data_->input.record->title) {
            continue;
        }
        for (const std::string_view code : PATTERNS) {
            // Chips keep the order of PATTERNS and leave out difficulties without a chart in the
            // current key mode.
            if (song.chart(main(), code) != nullptr) {
                chips.append(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
            }
        }
        break;
    }
    return chips;
}

void DjmaxCardEditor::selectSong(const QString& id)
{
    bool ok = false;
    const int title = id.toInt(&ok);
    // An id that is not a whole number leaves the selection as it was; the chosen difficulty is
    // kept when the song changes.
    if (ok) {
        selectedTitle_ = title;
        recompute();
    }
}

void DjmaxCardEditor::selectPattern(const QString& pattern)
{
    if (hasRecord()) {
        // selectedTitle_ starts at 0 and may not name the song on display, so the shown record's
        // number is stored first and the difficulty applies to that song.
        selectedTitle_ = data_->input.record->title;
        selectedPattern_ = pattern.toStdString();
        recompute();
    }
}

void DjmaxCardEditor::fetch()
{
    // The flag comes from setFetchState(), so a second press is dropped while the room reports a
    // running fetch. Calling an empty std::function would throw.
    if (!fetching_ && operations_.fetch) {
        operations_.fetch(main());
    }
}

QObject* DjmaxCardEditor::sessionObject() const
{
    return session_;
}

bool DjmaxCardEditor::exportEnabled() const
{
    return cards::exportEnabled(*session_, false);
}

QString DjmaxCardEditor::sizeLine() const
{
    return cards::sizeLine(*session_);
}

} // namespace djmax::ui
