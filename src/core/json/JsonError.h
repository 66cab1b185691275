#pragma once

#include "core/Failure.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace core::json {

/// A JSON document could not be parsed, or did not have the shape its reader asked for.
///
/// It is an argument failure, so code that treats every bad input alike catches it with the
/// rest; code that reacts to malformed JSON in particular catches this type. The text names
/// the problem and, once known, where it sits ("at path: $.records[3].level"); it is meant
/// for logs and for callers that wrap it, not for the user as is.
class JsonError : public InvalidArgument {
public:
    explicit JsonError(std::string problem, std::string path = {});

    /// What went wrong, without the location.
    [[nodiscard]] const std::string& problem() const { return problem_; }
    /// Where it went wrong below the document root: "" for the root, else ".key" and "[i]" steps.
    [[nodiscard]] const std::string& path() const { return path_; }

    /// The same failure seen from the object that holds it under `key`.
    [[nodiscard]] JsonError inMember(std::string_view key) const;
    /// The same failure seen from the array that holds it at `index`.
    [[nodiscard]] JsonError atIndex(std::size_t index) const;

private:
    std::string problem_;
    std::string path_;
};

} // namespace core::json
