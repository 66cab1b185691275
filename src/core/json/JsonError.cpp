/*
 * Builds a failure's text and grows its path from the inside out, each enclosing level making a
 * new error with its own step in front.
 */
#include "core/json/JsonError.h"

#include <charconv>
#include <utility>

namespace core::json {

namespace {

std::string describe(const std::string& problem, const std::string& path)
{
    return path.empty() ? problem : problem + " at path: $" + path;
}

} // namespace

// The base class is built first, so describe reads both strings before they are moved from.
JsonError::JsonError(std::string problem, std::string path)
    : InvalidArgument(describe(problem, path))
    , problem_(std::move(problem))
    , path_(std::move(path))
{
}

JsonError JsonError::inMember(std::string_view key) const
{
    std::string path;
    path.reserve(key.size() + 1 + path_.size());
    path += '.';
    path += key;
    path += path_;
    return JsonError(problem_, std::move(path));
}

JsonError JsonError::atIndex(std::size_t index) const
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    // ".level" seen from index 3 becomes "[3].level"; inMember("records") then gives
    // ".records[3].level".
    std::string path;
    path.reserve(static_cast<std::size_t>(end - digits) + 2 + path_.size());
    path += '[';
    path.append(digits, end);
    path += ']';
    path += path_;
    return JsonError(problem_, std::move(path));
}

} // namespace core::json
