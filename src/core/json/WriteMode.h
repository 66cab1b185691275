#pragma once

namespace core::json {

/// How a record writer treats fields that hold their default.
enum class WriteMode {
    /// Fields equal to their default and null fields are left out (the app's usual documents).
    OmitDefaults,
    /// Every field is written, null as JSON null (documents that keep every key).
    WriteDefaults,
};

} // namespace core::json
