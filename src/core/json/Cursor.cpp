/*
 * Reads a JSON document in one forward pass over simdjson's On-Demand parser, without building a
 * tree. readDirect picks a reader, whose run copies the text into a padded buffer and hands the
 * callback a Cursor on the root; members and elements then arrive as short-lived child Cursors.
 * Values must be taken in document order, since the parser does not go back. A DirectReadFailed or
 * JsonError on the way makes run return false, which tells the caller to decode by the slower
 * route.
 */
#include "core/json/Cursor.h"

#include "core/json/DirectReader.h"

#include <cstring>
#include <memory>
#include <vector>

namespace core::json {

namespace ondemand = simdjson::ondemand;
using detail::direct::fail;
using detail::direct::Node;
using detail::direct::orFail;
using ondemand_scalar::kByteOrderMark;
using ondemand_scalar::kKeptDocumentSize;

bool DirectReader::run(std::string_view text, void (*read)(void*, Cursor&), void* context)
{
    // The copy comes first because iterate needs readable padding behind the text, which the
    // caller's view does not promise.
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
        // A callback that never took the root has proved nothing about the document, so the run
        // fails.
        if (!cursor.read_) {
            fail();
        }
        // OUT_OF_BOUNDS means that every token was consumed. After the first object of "{} {}" a
        // location is still available, so the result is false.
        const char* rest = nullptr;
        return document.current_location().get(rest) == simdjson::OUT_OF_BOUNDS;
    } catch (const DirectReadFailed&) {
        return false;
    } catch (const JsonError&) {
        return false;
    }
}

// Checks a value that the record reader left unread, down to its last scalar. Open containers sit
// on an explicit stack, so deep nesting does not use up the call stack, and frames_ keeps its
// storage for the next skip.
void DirectReader::skipContainer(ondemand::value& value, std::size_t depth)
{
    std::vector<SkipFrame>& frames = frames_;
    frames.clear();
    const auto open = [&](ondemand::value& container, ondemand::json_type type) {
        // With depth at kMaxDepth - 2, two nested containers open and a third fails.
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
    // True means that a container was opened and its first entry is next; false means that a
    // scalar was checked and the caller must advance past it.
    const auto visit = [&](ondemand::value& entry) {
        const ondemand::json_type type = orFail(entry.type());
        if (ondemand_scalar::isContainer(type)) {
            open(entry, type);
            return true;
        }
        detail::direct::checkScalar(entry, type);
        return false;
    };
    // Steps the innermost open container past its finished entry. It must not run while that entry
    // is still open, as both share one parser position.
    const auto advance = [&] {
        if (frames.empty()) {
            return;
        }
        if (frames.back().array) {
            ++frames.back().nextElement;
        } else {
            ++frames.back().nextMember;
        }
    };
    if (!visit(value)) {
        return;
    }
    while (!frames.empty()) {
        // `top` must not be used after visit(entry), which may push a frame and move the vector's
        // storage.
        SkipFrame& top = frames.back();
        ondemand::value entry;
        if (top.array) {
            // The right-hand side is a dummy: the On-Demand iterator tells from its own state
            // whether the container is still open.
            if (!(top.nextElement != ondemand::array_iterator())) {
                // A closed container was itself an entry of its parent, so the parent advances
                // now. In [[1],2] the inner array ends after 1, is popped, and the outer one moves
                // on to 2.
                frames.pop_back();
                advance();
                continue;
            }
            entry = orFail(*top.nextElement);
        } else {
            if (!(top.nextMember != ondemand::object_iterator())) {
                frames.pop_back();
                advance();
                continue;
            }
            ondemand::field field = orFail(*top.nextMember);
            std::string_view key;
            if (!ondemand_scalar::plainKey(field, end(), key)) {
                // The key's text is not used; unescaping it makes a malformed escape fail.
                key = orFail(field.unescaped_key());
            }
            entry = field.value();
        }
        if (!visit(entry)) {
            advance();
        }
    }
}

void DirectReader::copyPadded(std::string_view text)
{
    const std::size_t needed = text.size() + simdjson::SIMDJSON_PADDING;
    // The buffer only grows, and its old content need not survive because the whole text is copied
    // again.
    if (capacity_ < needed) {
        buffer_ = std::make_unique_for_overwrite<char[]>(needed);
        capacity_ = needed;
    }
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty()) {
        std::memcpy(buffer_.get(), text.data(), text.size());
    }
    std::memset(buffer_.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    size_ = text.size();
}

Kind Cursor::kind()
{
    Node& node = *static_cast<Node*>(value_);
    // The root is held as a document and anything below it as a value, so one of the two pointers
    // is set. Asking for the type does not consume the value.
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

std::string_view Cursor::text()
{
    ondemand::value& value = DirectReader::scalarOf(*this);
    const std::string_view token = value.raw_json_token();
    // The raw token still has its opening quote, which tells a string from a number, a boolean or
    // null.
    if (token.empty() || token.front() != '"') {
        fail();
    }
    return detail::direct::readString(value, token);
}

template <Scalar T> T Cursor::read()
{
    return detail::direct::readValue<T>(DirectReader::scalarOf(*this));
}

// The template body is visible only here, so another Scalar type needs a line here and an extern
// one in the header.
template bool Cursor::read<bool>();
template std::int32_t Cursor::read<std::int32_t>();
template std::int64_t Cursor::read<std::int64_t>();
template double Cursor::read<double>();
template float Cursor::read<float>();
template std::string Cursor::read<std::string>();

void Cursor::forEachMember(void (*call)(void*, std::string_view, Cursor&), void* context)
{
    DirectReader::eachMember(*this, [&](std::string_view key, ondemand::value& value, std::size_t) {
        // The node and its cursor live for this one call, so the callback must not keep a
        // reference to them.
        Node child { &value, nullptr };
        Cursor cursor(reader_, &child, depth_ + 1);
        call(context, key, cursor);
        // Reports whether the callback took the value, so that an unread one can still be checked.
        return cursor.read_;
    });
}

void Cursor::forEachElement(void (*call)(void*, Cursor&), void* context)
{
    DirectReader::eachElement(*this, [&](ondemand::value& value, std::size_t) {
        Node child { &value, nullptr };
        Cursor cursor(reader_, &child, depth_ + 1);
        call(context, cursor);
        return cursor.read_;
    });
}

bool detail::readDirect(std::string_view utf8, void (*read)(void*, Cursor&), void* context)
{
    if (utf8.starts_with(kByteOrderMark)) {
        utf8.remove_prefix(kByteOrderMark.size());
    }
    // A large document gets a reader of its own, so its buffer is freed on return and not held by
    // the thread.
    if (utf8.size() > kKeptDocumentSize) {
        DirectReader once;
        return once.run(utf8, read, context);
    }
    // One reader per thread reuses its parser and buffer without a lock. A callback must not start
    // another direct read of this size on the same thread, as that would refill the buffer being
    // read.
    thread_local DirectReader kept;
    return kept.run(utf8, read, context);
}

} // namespace core::json
