#pragma once

#include <string>
#include <vector>

namespace cards {

/// One choosable item of a card's chooser: `id` is its key and what a choice reports; `keywords`
/// are searched but never shown.
struct CardChoice {
    std::string id;
    std::string title;
    std::string subtitle;
    std::string keywords;

    [[nodiscard]] bool operator==(const CardChoice&) const = default;
};

/// The choices that match `query`, in their order: all for a query whose search key is empty, else
/// those whose search key of title, subtitle and keywords joined with blanks contains the query's.
[[nodiscard]] std::vector<const CardChoice*> matchingChoices(
    const std::vector<CardChoice>& choices, std::string_view query);

} // namespace cards
