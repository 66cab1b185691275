#include "djmax/ui/library/LibraryReturn.h"

#include "core/AppJson.h"
#include "core/json/Codec.h"
#include "core/json/ObjectReader.h"
#include "core/json/ObjectWriter.h"
#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

namespace djmax::ui {

std::int32_t LibraryReturn::hashCode() const
{
    return core::HashCode()
        .add(query)
        .add(filter)
        .add(grid)
        .add(levels)
        .add(newest)
        .add(expanded)
        .add(collapsedSearch)
        .add(index)
        .add(offset)
        .add(levelIndex)
        .add(levelOffset)
        .add(tab)
        .add(songId)
        .add(pattern)
        .add(mode)
        .add(sourceMode)
        .add(sourcePattern)
        .add(origin)
        .add(detailTransition)
        .value();
}

std::string LibraryReturn::toString() const
{
    return core::TextForm("LibraryReturn")
        .field("query", query)
        .field("filter", filter)
        .field("grid", grid)
        .field("levels", levels)
        .field("newest", newest)
        .field("expanded", expanded)
        .field("collapsedSearch", collapsedSearch)
        .field("index", index)
        .field("offset", offset)
        .field("levelIndex", levelIndex)
        .field("levelOffset", levelOffset)
        .field("tab", tab)
        .field("songId", songId)
        .field("pattern", pattern)
        .field("mode", mode)
        .field("sourceMode", sourceMode)
        .field("sourcePattern", sourcePattern)
        .field("origin", origin)
        .field("detailTransition", detailTransition)
        .str();
}

LibraryReturn decodeLibraryReturn(const core::json::Value& value)
{
    const core::json::ObjectReader r(value, "LibraryReturn");
    LibraryReturn place;
    place.query = r.required<std::string>("query");
    place.filter = r.required("filter", decodeLibraryFilter);
    place.grid = r.required<bool>("grid");
    place.levels = r.required<bool>("levels");
    place.newest = r.required<bool>("newest");
    place.expanded = r.requiredList("expanded", core::json::read<std::string>);
    place.collapsedSearch = r.requiredList("collapsedSearch", core::json::read<std::string>);
    place.index = r.required<std::int32_t>("index");
    place.offset = r.required<std::int32_t>("offset");
    place.levelIndex = r.required<std::int32_t>("levelIndex");
    place.levelOffset = r.required<std::int32_t>("levelOffset");
    place.tab = r.required<std::int32_t>("tab");
    place.songId = r.required<std::int32_t>("songId");
    place.pattern = r.required<std::string>("pattern");
    place.mode = r.required<std::int32_t>("mode");
    place.sourceMode = r.required<std::int32_t>("sourceMode");
    place.sourcePattern = r.required<std::string>("sourcePattern");
    place.origin = r.required<std::string>("origin");
    place.detailTransition = r.required<std::string>("detailTransition");
    return place;
}

void encodeLibraryReturn(core::json::ObjectWriter& writer, const LibraryReturn& place)
{
    writer.field("query", place.query);
    writer.record("filter", place.filter, encodeLibraryFilter);
    writer.field("grid", place.grid);
    writer.field("levels", place.levels);
    writer.field("newest", place.newest);
    writer.list("expanded", place.expanded);
    writer.list("collapsedSearch", place.collapsedSearch);
    writer.field("index", place.index);
    writer.field("offset", place.offset);
    writer.field("levelIndex", place.levelIndex);
    writer.field("levelOffset", place.levelOffset);
    writer.field("tab", place.tab);
    writer.field("songId", place.songId);
    writer.field("pattern", place.pattern);
    writer.field("mode", place.mode);
    writer.field("sourceMode", place.sourceMode);
    writer.field("sourcePattern", place.sourcePattern);
    writer.field("origin", place.origin);
    writer.field("detailTransition", place.detailTransition);
}

std::string libraryReturnText(const LibraryReturn& place)
{
    return core::json::encode(place, encodeLibraryReturn, core::appJson);
}

LibraryReturn parseLibraryReturn(std::string_view text)
{
    return core::json::decode(text, decodeLibraryReturn);
}

} // namespace djmax::ui
