#pragma once

/// Declares the codec types, for headers that only name them in codec signatures.
namespace core::json {
class Cursor;
class ObjectWriter;
class Value;
} // namespace core::json
