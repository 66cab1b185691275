#include "core/json/Cursor.h"

#include "core/json/OndemandScalar.h"
#include "core/json/Parser.h"

#include <simdjson.h>

#include <cstring>
#include <memory>
#include <vector>

namespace core::json {

namespace ondemand = simdjson::ondemand;
using ondemand_scalar::Refusal;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// As the tree parser: a thread keeps its buffers for documents up to this size.
constexpr std::size_t kKeptDocumentSize = std::size_t { 8 } << 20;

[[noreturn]] void fail()
{
    throw DirectReadFailed {};
}

template <class T> T orFail(simdjson::simdjson_result<T>&& result)
{
    T value {};
    if (std::move(result).get(value)) {
        fail();
    }
    return value;
}

// What a cursor stands on: a value where simdjson keeps it, or the document itself at the root.
// Values are not copied out: copies of simdjson's iterators stall on reloading what was just stored.
struct Node {
    ondemand::value* value = nullptr;
    ondemand::document* document = nullptr;
};

} // namespace

/// The parser and buffers of the direct reads of one thread.
class DirectReader {
    struct SkipFrame {
        bool array;
        ondemand::array_iterator nextElement;
        ondemand::object_iterator nextMember;
    };

public:
    bool run(std::string_view text, void (*read)(void*, Cursor&), void* context)
    {
        copyPadded(text);
        ondemand::document document;
        if (parser_.iterate(buffer_.get(), size_, capacity_).get(document)) {
            return false;
        }
        try {
            Node root;
            root.document = &document;
            Cursor cursor(*this, &root, std::size_t { 0 });
            read(context, cursor);
            if (!cursor.read_) {
                fail();
            }
            const char* rest = nullptr;
            return document.current_location().get(rest) == simdjson::OUT_OF_BOUNDS;
        } catch (const DirectReadFailed&) {
            return false;
        } catch (const JsonError&) {
            return false;
        }
    }

    [[nodiscard]] const char* end() const { return buffer_.get() + size_; }

    /// Checks the rest of `value` as the tree parser would and moves past it.
    void skip(ondemand::value& value, std::size_t depth)
    {
        std::vector<SkipFrame>& frames = frames_;
        frames.clear();
        const auto open = [&](ondemand::value& container, ondemand::json_type type) {
            if (depth + frames.size() >= kMaxDepth) {
                fail();
            }
            SkipFrame frame {};
            frame.array = type == ondemand::json_type::array;
            if (frame.array) {
                frame.nextElement = orFail(orFail(container.get_array()).begin());
            } else {
                frame.nextMember = orFail(orFail(container.get_object()).begin());
            }
            frames.push_back(frame);
        };
        const auto visit = [&](ondemand::value& entry) {
            const ondemand::json_type type = orFail(entry.type());
            if (ondemand_scalar::isContainer(type)) {
                open(entry, type);
                return true;
            }
            checkScalar(entry, type);
            return false;
        };
        if (!visit(value)) {
            return;
        }
        while (!frames.empty()) {
            SkipFrame& top = frames.back();
            ondemand::value entry;
            if (top.array) {
                if (!(top.nextElement != ondemand::array_iterator())) {
                    frames.pop_back();
                    advance(frames);
                    continue;
                }
                entry = orFail(*top.nextElement);
            } else {
                if (!(top.nextMember != ondemand::object_iterator())) {
                    frames.pop_back();
                    advance(frames);
                    continue;
                }
                ondemand::field field = orFail(*top.nextMember);
                std::string_view key;
                if (!ondemand_scalar::plainKey(field, end(), key)) {
                    key = orFail(field.unescaped_key());
                }
                entry = field.value();
            }
            if (!visit(entry)) {
                advance(frames);
            }
        }
    }

    /// The text of the scalar `value`, checked as the tree parser checks it.
    template <class Source> ondemand_scalar::Scalar checkScalar(Source& value, ondemand::json_type type)
    {
        ondemand_scalar::Scalar scalar;
        simdjson::error_code error = simdjson::SUCCESS;
        const std::string_view token = value.raw_json_token();
        if (ondemand_scalar::readScalar(value, type, token, scalar, error) != Refusal::None) {
            fail();
        }
        return scalar;
    }

private:
    template <class Frames> static void advance(Frames& frames)
    {
        if (frames.empty()) {
            return;
        }
        if (frames.back().array) {
            ++frames.back().nextElement;
        } else {
            ++frames.back().nextMember;
        }
    }

    void copyPadded(std::string_view text)
    {
        const std::size_t needed = text.size() + simdjson::SIMDJSON_PADDING;
        if (capacity_ < needed) {
            buffer_ = std::make_unique_for_overwrite<char[]>(needed);
            capacity_ = needed;
        }
        if (!text.empty()) {
            std::memcpy(buffer_.get(), text.data(), text.size());
        }
        std::memset(buffer_.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        size_ = text.size();
    }

    ondemand::parser parser_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::vector<SkipFrame> frames_;
};

Kind Cursor::kind()
{
    Node& node = *static_cast<Node*>(value_);
    const ondemand::json_type type = node.document ? orFail(node.document->type()) : orFail(node.value->type());
    switch (type) {
    case ondemand::json_type::array:
        return Kind::Array;
    case ondemand::json_type::object:
        return Kind::Object;
    case ondemand::json_type::number:
        return Kind::Number;
    case ondemand::json_type::string:
        return Kind::String;
    case ondemand::json_type::boolean:
        return Kind::Bool;
    case ondemand::json_type::null:
        break;
    }
    return Kind::Null;
}

std::string_view Cursor::scalar(Kind wanted)
{
    Node& node = *static_cast<Node*>(value_);
    if (node.document != nullptr || read_) {
        fail(); // records are objects; a value is read once
    }
    read_ = true;
    const ondemand_scalar::Scalar scalar = reader_.checkScalar(*node.value, orFail(node.value->type()));
    if (scalar.kind != wanted) {
        fail();
    }
    return scalar.kind == Kind::Bool ? (scalar.flag ? std::string_view("true") : std::string_view()) : scalar.text;
}

std::string_view Cursor::text()
{
    return scalar(Kind::String);
}

template <Scalar T> T Cursor::read()
{
    if constexpr (std::is_same_v<T, bool>) {
        return !scalar(Kind::Bool).empty();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(scalar(Kind::String));
    } else {
        const std::optional<T> number = numberAs<T>(scalar(Kind::Number));
        if (!number) {
            fail();
        }
        return *number;
    }
}

template bool Cursor::read<bool>();
template std::int32_t Cursor::read<std::int32_t>();
template std::int64_t Cursor::read<std::int64_t>();
template double Cursor::read<double>();
template float Cursor::read<float>();
template std::string Cursor::read<std::string>();

void Cursor::forEachMember(void (*call)(void*, std::string_view, Cursor&), void* context)
{
    Node& node = *static_cast<Node*>(value_);
    if (read_ || depth_ >= kMaxDepth) {
        fail();
    }
    read_ = true;
    ondemand::object object = node.document ? orFail(node.document->get_object()) : orFail(node.value->get_object());
    const ondemand::object_iterator end;
    for (ondemand::object_iterator next = orFail(object.begin()); next != end; ++next) {
        auto entry = *next;
        if (entry.error()) {
            fail();
        }
        ondemand::field& field = entry.value_unsafe();
        std::string_view key;
        if (!ondemand_scalar::plainKey(field, reader_.end(), key)) {
            // The unescaped key lies in simdjson's string buffer, which later strings do not reuse.
            key = orFail(field.unescaped_key());
        }
        Node child { &field.value(), nullptr };
        Cursor value(reader_, &child, depth_ + 1);
        call(context, key, value);
        if (!value.read_) {
            reader_.skip(field.value(), depth_ + 1);
        }
    }
}

void Cursor::forEachElement(void (*call)(void*, Cursor&), void* context)
{
    Node& node = *static_cast<Node*>(value_);
    if (read_ || depth_ >= kMaxDepth) {
        fail();
    }
    read_ = true;
    ondemand::array array = node.document ? orFail(node.document->get_array()) : orFail(node.value->get_array());
    const ondemand::array_iterator end;
    for (ondemand::array_iterator next = orFail(array.begin()); next != end; ++next) {
        auto entry = *next;
        if (entry.error()) {
            fail();
        }
        Node child { &entry.value_unsafe(), nullptr };
        Cursor value(reader_, &child, depth_ + 1);
        call(context, value);
        if (!value.read_) {
            reader_.skip(entry.value_unsafe(), depth_ + 1);
        }
    }
}

bool detail::readDirect(std::string_view utf8, void (*read)(void*, Cursor&), void* context)
{
    if (utf8.starts_with(kByteOrderMark)) {
        utf8.remove_prefix(kByteOrderMark.size());
    }
    if (utf8.size() > kKeptDocumentSize) {
        DirectReader once;
        return once.run(utf8, read, context);
    }
    thread_local DirectReader kept;
    return kept.run(utf8, read, context);
}

} // namespace core::json
