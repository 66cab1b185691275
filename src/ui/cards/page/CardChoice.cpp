#include "ui/cards/page/CardChoice.h"

#include "core/text/SearchKey.h"

namespace cards {

std::vector<const CardChoice*> matchingChoices(const std::vector<CardChoice>& choices, std::string_view query)
{
    const std::string key = core::text::searchKey(query);
    std::vector<const CardChoice*> matching;
    matching.reserve(choices.size());
    for (const CardChoice& choice : choices) {
        if (key.empty()
            || core::text::searchKey(choice.title + " " + choice.subtitle + " " + choice.keywords).find(key)
                != std::string::npos) {
            matching.push_back(&choice);
        }
    }
    return matching;
}

} // namespace cards
