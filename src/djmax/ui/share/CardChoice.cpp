/*
 * Filters card choices by a typed query; the result points into the caller's vector, which must
 * outlive it unchanged.
 */
#include "djmax/ui/share/CardChoice.h"

#include "djmax/domain/SearchKey.h"

namespace djmax::ui {

std::vector<const CardChoice*> matchingChoices(const std::vector<CardChoice>& choices, std::string_view query)
{
    const std::string key = searchKey(query);
    std::vector<const CardChoice*> matching;
    matching.reserve(choices.size());
    for (const CardChoice& choice : choices) {
        // A query whose key is empty keeps every choice, in the original order.
        if (key.empty() || searchKey(choice.title + " " + choice.subtitle + " " + choice.keywords).find(key) != std::string::npos) {
            matching.push_back(&choice);
        }
    }
    return matching;
}

} // namespace djmax::ui
