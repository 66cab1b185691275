/*
 * Converts between the in-memory preference map and the protobuf bytes of its file. encodeValue
 * and decodeValue are mirror images: each C++ type has its own kind in the message, so a value
 * returns with the type it was stored with. A new value type needs a branch in both.
 */
#include "djmax/data/PreferenceFileCodec.h"

#include "djmax/data/DataTexts.h"

#include "djmax/data/PreferenceFile.pb.h"
#include "djmax/data/PreferenceFileError.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <limits>

namespace djmax {

namespace {

void encodeValue(const PreferenceValue& value, pb::PreferenceValue& out)
{
    std::visit(
        [&out](const auto& item) {
            using T = std::decay_t<decltype(item)>;
            // Types must match exactly, with no conversion, so an int32 and an int64 holding 5
            // stay different kinds.
            if constexpr (std::is_same_v<T, bool>) {
                out.set_boolean(item);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                out.set_int32_number(item);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                out.set_int64_number(item);
            } else if constexpr (std::is_same_v<T, float>) {
                out.set_float_number(item);
            } else if constexpr (std::is_same_v<T, double>) {
                out.set_double_number(item);
            } else if constexpr (std::is_same_v<T, std::string>) {
                out.set_text(item);
            } else if constexpr (std::is_same_v<T, PreferenceTextSet>) {
                // Taking the mutable set selects this kind even when the loop adds nothing, so an
                // empty set reads back as an empty set and not as a missing value.
                pb::TextSet* set = out.mutable_text_set();
                for (const std::string& member : item) {
                    set->add_texts(member);
                }
            } else {
                // Takes whatever type is left, which is the byte array; a new alternative needs
                // its own branch above this one.
                out.set_bytes(std::string(item.begin(), item.end()));
            }
        },
        value);
}

// A value whose kind this build does not know reads as missing, as a value of an unexpected kind does.
std::optional<PreferenceValue> decodeValue(const pb::PreferenceValue& value)
{
    switch (value.kind_case()) {
    case pb::PreferenceValue::kBoolean:
        return value.boolean();
    case pb::PreferenceValue::kInt32Number:
        return value.int32_number();
    case pb::PreferenceValue::kInt64Number:
        return value.int64_number();
    case pb::PreferenceValue::kFloatNumber:
        return value.float_number();
    case pb::PreferenceValue::kDoubleNumber:
        return value.double_number();
    case pb::PreferenceValue::kText:
        return value.text();
    case pb::PreferenceValue::kTextSet:
        return PreferenceTextSet(value.text_set().texts().begin(), value.text_set().texts().end());
    case pb::PreferenceValue::kBytes:
        return core::Bytes(value.bytes().begin(), value.bytes().end());
    // Reached when no kind is set, which is also how protobuf presents a kind that is not in its
    // schema.
    case pb::PreferenceValue::KIND_NOT_SET:
        break;
    }
    return std::nullopt;
}

} // namespace

std::string encodePreferenceFile(const PreferenceMap& map)
{
    pb::PreferenceFile file;
    auto& entries = *file.mutable_entries();
    for (const auto& [key, value] : map.entries()) {
        // Indexing creates the entry under its key, and encodeValue then fills it in place.
        encodeValue(value, entries[key]);
    }
    std::string bytes;
    {
        // The streams live in their own block because the string may be longer than the message
        // until the coded stream is destroyed and gives back its unused buffer. Returning bytes
        // from inside the block could yield that surplus.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream output(&stream);
        // Map entries in key order, so that a file's bytes depend only on its contents.
        output.SetSerializationDeterministic(true);
        file.SerializeToCodedStream(&output);
    }
    return bytes;
}

PreferenceMap decodePreferenceFile(core::ByteView bytes)
{
    pb::PreferenceFile file;
    // ParseFromArray takes an int length, so the size is compared first; a larger input throws the
    // same error as one that does not parse, and the cast below stays in range.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())
        || !file.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw PreferenceFileError(std::string(texts::kPreferencesInvalid));
    }
    PreferenceMap map;
    for (const auto& [key, value] : file.entries()) {
        // An entry that cannot be decoded is skipped alone and the rest still load. The map does
        // not hold it, so encoding that map again writes a file without it.
        if (std::optional<PreferenceValue> decoded = decodeValue(value)) {
            map.set(key, std::move(*decoded));
        }
    }
    return map;
}

} // namespace djmax
