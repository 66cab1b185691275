#include "core/json/Parser.h"

#include "core/json/Arena.h"
#include "core/json/JsonError.h"
#include "core/json/NumberLiteral.h"
#include "core/json/OndemandScalar.h"
#include "core/json/ParseFailure.h"
#include "core/json/RepeatedKeys.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace core::json {

namespace {

namespace ondemand = simdjson::ondemand;
using ondemand_scalar::isContainer;
using ondemand_scalar::kByteOrderMark;
using ondemand_scalar::kKeptDocumentSize;
using ondemand_scalar::Refusal;

constexpr std::size_t kNowhere = ParseFailure::kNowhere;

// At most a few dozen bytes of a token, cut on a character boundary, for failure texts.
std::string excerpt(std::string_view token)
{
    constexpr std::size_t limit = 40;
    if (token.size() <= limit) {
        return std::string(token);
    }
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(token[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(token.substr(0, cut)) + "…";
}

std::string_view tokenOf(ondemand::value& value)
{
    return value.raw_json_token();
}

std::string_view tokenOf(ondemand::document& document)
{
    return document.raw_json_token().value_unsafe(); // never fails: it only reads the token's bounds
}

} // namespace

// Builds the tree from simdjson's on-demand iteration without recursion: each open container is
// a frame, and the entries of all open containers wait on two stacks, innermost last. Each
// container takes its entries into the tree's arena when it closes; strings without escapes and
// number literals stay where they are, in the arena's copy of the document.
class TreeBuilder {
public:
    /// The tree of `text` (without byte-order mark); throws JsonError when it is not one document.
    Value build(std::string_view text)
    {
        frames_.clear();
        members_.clear();
        elements_.clear();
        root_ = Value();
        failure_.clear();
        auto arena = std::make_unique<Arena>();
        arena_ = arena.get();
        size_ = text.size();
        buffer_ = arena->reserveDocument(size_, simdjson::SIMDJSON_PADDING);
        if (size_ != 0) {
            std::memcpy(buffer_, text.data(), size_);
        }
        if (!walk()) {
            members_.clear();
            elements_.clear();
            throw JsonError(failure_.text(input()));
        }
        return Value::adopt(std::move(root_), arena.release());
    }

private:
    struct Frame {
        Kind kind;
        std::size_t start; // the container's first entry on its stack
        ondemand::array_iterator nextElement;
        ondemand::object_iterator nextMember;
    };

    bool walk()
    {
        ondemand::document document;
        if (const auto error = parser_.iterate(buffer_, size_, size_ + simdjson::SIMDJSON_PADDING).get(document)) {
            return refuse(error, kNowhere);
        }
        ondemand::json_type type {};
        if (const auto error = document.type().get(type)) {
            return refuse(error, locationIn(document));
        }
        const std::string_view token = tokenOf(document);
        if (!isContainer(type)) {
            root_ = readScalar(document, type, token);
            if (failure_.happened()) {
                return false;
            }
            // The token runs up to the next one, if there is any.
            const std::size_t next = offsetOf(token.data() + token.size());
            return next == size_ || refuse("unexpected content after the value", next);
        }
        // simdjson refuses an unbalanced document as its root opens; the fault lies at the end.
        if (!open(document, type, size_)) {
            return false;
        }
        while (!frames_.empty()) {
            if (!step(document)) {
                return false;
            }
        }
        const char* rest = nullptr;
        if (document.current_location().get(rest) != simdjson::OUT_OF_BOUNDS) {
            return refuse("unexpected content after the value", rest != nullptr ? offsetOf(rest) : kNowhere);
        }
        return true;
    }

    // Reads the next entry of the innermost container, or closes it.
    bool step(ondemand::document& document)
    {
        Frame& top = frames_.back();
        if (top.kind == Kind::Array) {
            if (!(top.nextElement != ondemand::array_iterator())) {
                return close();
            }
            ondemand::value element;
            if (const auto error = (*top.nextElement).get(element)) {
                return refuse(error, locationIn(document));
            }
            const std::string_view token = tokenOf(element);
            ondemand::json_type type {};
            if (const auto error = element.type().get(type)) {
                return refuse(error, offsetOf(token.data()));
            }
            if (isContainer(type)) {
                elements_.emplace_back(); // filled when the container closes
                return open(element, type, offsetOf(token.data()));
            }
            elements_.push_back(readScalar(element, type, token));
            return !failure_.happened() && advance();
        }
        if (!(top.nextMember != ondemand::object_iterator())) {
            return close();
        }
        // The field is used where it lies: copying it out costs a stalled reload per member.
        auto entry = *top.nextMember;
        if (const auto error = entry.error()) {
            return refuse(error, locationIn(document));
        }
        ondemand::field& field = entry.value_unsafe();
        std::string_view key;
        if (!ondemand_scalar::plainKey(field, buffer_ + size_, key)) {
            if (const auto error = field.unescaped_key().get(key)) {
                return refuse(error, locationIn(document));
            }
            key = arena_->copy(key);
        }
        ondemand::value& value = field.value();
        const std::string_view token = tokenOf(value);
        ondemand::json_type type {};
        if (const auto error = value.type().get(type)) {
            return refuse(error, offsetOf(token.data()));
        }
        if (isContainer(type)) {
            members_.push_back(Member { keyOf(key), Value() }); // filled when the container closes
            return open(value, type, offsetOf(token.data()));
        }
        members_.push_back(Member { keyOf(key), readScalar(value, type, token) });
        return !failure_.happened() && advance();
    }

    // `at` is where a fault in opening it lies.
    template <class Source> bool open(Source& source, ondemand::json_type type, std::size_t at)
    {
        if (frames_.size() >= kMaxDepth) {
            failure_.recordTooDeep(at);
            return false;
        }
        Frame frame {};
        simdjson::error_code error = simdjson::SUCCESS;
        if (type == ondemand::json_type::array) {
            ondemand::array array;
            error = source.get_array().get(array);
            if (!error) {
                error = array.begin().get(frame.nextElement);
            }
            frame.kind = Kind::Array;
            frame.start = elements_.size();
        } else {
            ondemand::object object;
            error = source.get_object().get(object);
            if (!error) {
                error = object.begin().get(frame.nextMember);
            }
            frame.kind = Kind::Object;
            frame.start = members_.size();
        }
        if (error) {
            // At the root simdjson refuses a document whose last token does not close its first.
            return frames_.empty() ? refuse("unbalanced brackets", at) : refuse(error, at);
        }
        frames_.push_back(frame);
        return true;
    }

    bool close()
    {
        const Frame frame = frames_.back();
        frames_.pop_back();
        Value container = frame.kind == Kind::Array ? takeEntries(elements_, frame.start, Kind::Array)
                                                    : takeEntries(members_, frame.start, Kind::Object);
        if (frames_.empty()) {
            root_ = std::move(container);
            return true;
        }
        // The container's place in its parent was set aside when it opened.
        (frames_.back().kind == Kind::Array ? elements_.back() : members_.back().value) = std::move(container);
        return advance();
    }

    // The entries of a container from `start` on, moved into the arena.
    template <class Entry> Value takeEntries(std::vector<Entry>& stack, std::size_t start, Kind kind)
    {
        std::span<Entry> entries = std::span(stack).subspan(start);
        if constexpr (std::is_same_v<Entry, Member>) {
            entries = entries.first(keepLastOfRepeatedKeys(entries));
        }
        if (entries.empty()) {
            drop(stack, start);
            return Value::view(kind, nullptr, 0);
        }
        auto* placed = static_cast<Entry*>(arena_->allocate(entries.size() * sizeof(Entry), alignof(Entry)));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            new (placed + i) Entry(std::move(entries[i]));
        }
        const std::size_t count = entries.size();
        drop(stack, start);
        return Value::view(kind, placed, count);
    }

    template <class Entry> static void drop(std::vector<Entry>& stack, std::size_t start)
    {
        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(start), stack.end());
    }

    static Key keyOf(std::string_view key) { return Key(Value::view(Kind::String, key.data(), key.size())); }

    // Moves the innermost container past the entry just read; a fault there (a missing comma, say)
    // surfaces when its next entry is asked for.
    bool advance()
    {
        Frame& top = frames_.back();
        if (top.kind == Kind::Array) {
            ++top.nextElement;
        } else {
            ++top.nextMember;
        }
        return true;
    }

    // simdjson checks strings itself; the other scalars are checked here from their tokens, which
    // it hands over unread. A refusal gives null and records the failure.
    // A refusal gives null and records the failure.
    template <class Source> Value readScalar(Source& source, ondemand::json_type type, std::string_view token)
    {
        ondemand_scalar::Scalar scalar;
        simdjson::error_code error = simdjson::SUCCESS;
        const std::size_t at = offsetOf(token.data());
        switch (ondemand_scalar::readScalar(source, type, token, scalar, error)) {
        case Refusal::None:
            break;
        case Refusal::Simdjson:
            refuse(error, at);
            return {};
        case Refusal::Number:
            refuse("invalid number '" + excerpt(scalar.text) + "'", at);
            return {};
        case Refusal::Overflow:
            refuse("number overflow parsing '" + excerpt(scalar.text) + "'", at);
            return {};
        case Refusal::Literal:
            refuse("invalid literal '" + excerpt(scalar.text) + "'", at);
            return {};
        }
        switch (scalar.kind) {
        case Kind::Null:
            return {};
        case Kind::Bool:
            return Value::boolean(scalar.flag);
        case Kind::String:
        case Kind::Number: {
            const std::string_view text = scalar.unescaped ? arena_->copy(scalar.text) : scalar.text;
            return Value::view(scalar.kind, text.data(), text.size());
        }
        case Kind::Array:
        case Kind::Object:
            break;
        }
        return {};
    }

    [[nodiscard]] std::size_t offsetOf(const char* position) const
    {
        return static_cast<std::size_t>(position - buffer_);
    }

    // Where the iteration stands after a fault; the end of the input when it has run out.
    std::size_t locationIn(ondemand::document& document)
    {
        const char* position = nullptr;
        if (document.current_location().get(position)) {
            return size_;
        }
        return offsetOf(position);
    }

    bool refuse(simdjson::error_code error, std::size_t at) { return refuse(simdjson::error_message(error), at); }

    bool refuse(std::string problem, std::size_t at)
    {
        failure_.record(input(), std::move(problem), at);
        return false;
    }

    [[nodiscard]] std::string_view input() const { return { buffer_, size_ }; }

    ondemand::parser parser_;
    Arena* arena_ = nullptr;
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    std::vector<Frame> frames_;
    std::vector<Member> members_;
    std::vector<Value> elements_;
    Value root_;
    ParseFailure failure_;
};

Value parse(std::string_view utf8)
{
    if (utf8.starts_with(kByteOrderMark)) {
        utf8.remove_prefix(kByteOrderMark.size());
    }
    if (utf8.size() > kKeptDocumentSize) {
        TreeBuilder once;
        return once.build(utf8);
    }
    thread_local TreeBuilder kept;
    return kept.build(utf8);
}

} // namespace core::json
