#include "djmax/ui/library/AliasSearch.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "djmax/ui/context/DjmaxRoomView.h"
#include "djmax/ui/library/AliasSearchController.h"
#include "djmax/ui/library/LibraryComputation.h"
#include "djmax/ui/library/LibraryState.h"

#include "djmax/data/AppData.h"
#include "ui/design/TransientMessages.h"
#include "ui/room/ScreenWork.h"

#include "core/async/Dispatchers.h"
#include "core/text/Whitespace.h"

#include <map>
#include <utility>
#include <vector>

namespace djmax::ui {

namespace {

constexpr const char* kRoute = "alias-search";

} // namespace

::ui::room::FailureTexts aliasSearchFailures()
{
    ::ui::room::FailureTexts texts;
    texts.general = LibraryTexts::searchUnavailable().toStdString();
    return texts;
}

AliasSearch::AliasSearch(
    DjmaxRoomView& view, LibraryState& library, core::Scope& scope, core::Scope::FailureHandler report, QObject* parent)
    : QObject(parent)
    , view_(view)
    , library_(library)
    , page_(new AliasSearchController(
          { [this](std::int32_t mode) { view_.changeMode(mode); },
              [this](const std::string& query) { setQuery(query); },
              [this](const Song& song, const std::optional<std::string>& pattern) {
                  view_.open(song.title, pattern ? QString::fromStdString(*pattern) : QString(),
                      QString::fromLatin1(kRoute), pattern ? QStringLiteral("card") : QStringLiteral("jacket"));
              } },
          this))
    , work_(new ::ui::room::ScreenWork(scope, aliasSearchFailures(), std::move(report), this))
{
    connect(&view_, &DjmaxRoomView::dataChanged, this, [this] {
        dirty_ = true;
        search();
        update();
    });
    connect(&view_, &DjmaxRoomView::changed, this, &AliasSearch::update);
    // A failed search leaves the previous matches, and is not tried again until an input changes.
    connect(work_, &::ui::room::ScreenWork::failed, this, [this](const QString& text) {
        if (library_.services().messages != nullptr) {
            library_.services().messages->send(text.toStdString());
        }
        failedFor_ = std::move(running_);
        running_.reset();
        search();
    });
    search();
    update();
}

AliasSearch::~AliasSearch() = default;

void AliasSearch::setQuery(std::string query)
{
    if (query == query_) {
        return;
    }
    query_ = std::move(query);
    dirty_ = true;
    search();
    update();
}

LibraryQuery AliasSearch::searchInput() const
{
    LibraryQuery input;
    if (core::text::isBlank(query_)) {
        return input;
    }
    const AppData& data = view_.data();
    input.catalog = data.catalog;
    input.query = query_;
    input.resources = data.resources;
    input.titleLanguage = data.preferences.titleLanguage;
    input.aliases = *library_.aliases();
    return input;
}

void AliasSearch::search()
{
    LibraryQuery input = searchInput();
    if (input == computedFor_ || input == failedFor_) {
        return;
    }
    if (!input.catalog) {
        // Nothing to search, so no worker; a search still running publishes nothing.
        results_ = LibraryContents();
        computedFor_ = std::move(input);
        dirty_ = true;
        Q_EMIT resultsChanged();
        return;
    }
    if (running_) {
        // finished() starts the search for the newest inputs.
        return;
    }
    running_ = input;
    work_->start([input] { return libraryContents(input); },
        [this, input](LibraryContents results) { finished(input, std::move(results)); }, core::Dispatchers::compute());
}

void AliasSearch::finished(const LibraryQuery& input, LibraryContents results)
{
    running_.reset();
    // Only the search of the current inputs publishes; one overtaken by an edit is dropped.
    if (input == searchInput()) {
        results_ = std::move(results);
        computedFor_ = input;
        dirty_ = true;
        Q_EMIT resultsChanged();
        update();
        return;
    }
    search();
}

void AliasSearch::update()
{
    if (view_.route() != QLatin1String(kRoute)) {
        return;
    }
    if (!dirty_ && page_->mode() == view_.mode()) {
        return;
    }
    dirty_ = false;
    std::vector<Song> matching;
    matching.reserve(results_.matching.size());
    for (const Song* song : results_.matching) {
        matching.push_back(*song);
    }
    std::map<std::int32_t, std::vector<std::string>> aliases;
    for (const auto& [title, names] : *library_.aliases()) {
        aliases.emplace(title, names);
    }
    page_->setState(view_.mode(), query_, view_.data(), std::move(matching), std::move(aliases));
}

} // namespace djmax::ui
