#include "core/json/Parser.h"

#include "core/json/JsonError.h"
#include "core/json/NumberLiteral.h"
#include "core/json/ParseFailure.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace core::json {

namespace {

namespace ondemand = simdjson::ondemand;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kNowhere = ParseFailure::kNowhere;

// A thread keeps its parser and buffers from one document to the next, which spares the
// allocation (and the first touch of every page) per document; larger documents get buffers of
// their own, so that one huge reply does not pin its memory for the life of the thread.
constexpr std::size_t kKeptDocumentSize = std::size_t { 8 } << 20;

bool isWhitespace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// simdjson hands out a scalar's token up to the next token, blanks included.
std::string_view withoutTrailingBlanks(std::string_view token)
{
    while (!token.empty() && isWhitespace(token.back())) {
        token.remove_suffix(1);
    }
    return token;
}

bool isContainer(ondemand::json_type type)
{
    return type == ondemand::json_type::array || type == ondemand::json_type::object;
}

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

bool isPlain(std::string_view stringContent)
{
    return stringContent.find('\\') == std::string_view::npos && stringContent.find('"') == std::string_view::npos;
}

std::string_view tokenOf(ondemand::value& value)
{
    return value.raw_json_token();
}

std::string_view tokenOf(ondemand::document& document)
{
    return document.raw_json_token().value_unsafe(); // never fails: it only reads the token's bounds
}

// Builds the tree from simdjson's on-demand iteration without recursion: each open container is
// a frame, and the entries of all open containers wait on two stacks, innermost last. Each
// container takes its own entries in one exactly sized allocation when it closes.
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
        copyPadded(text);
        if (!walk()) {
            members_.clear();
            elements_.clear();
            throw JsonError(failure_.text(input()));
        }
        return std::move(root_);
    }

private:
    struct Frame {
        Kind kind;
        std::size_t start; // the container's first entry on its stack
        ondemand::array_iterator nextElement;
        ondemand::object_iterator nextMember;
    };

    // simdjson reads a fixed number of bytes past the end of the input.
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

    bool walk()
    {
        ondemand::document document;
        if (const auto error = parser_.iterate(buffer_.get(), size_, capacity_).get(document)) {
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
        ondemand::field field;
        std::string_view key;
        if (const auto error = (*top.nextMember).get(field)) {
            return refuse(error, locationIn(document));
        }
        if (!plainKey(field, key)) {
            if (const auto error = field.unescaped_key().get(key)) {
                return refuse(error, locationIn(document));
            }
        }
        ondemand::value& value = field.value();
        const std::string_view token = tokenOf(value);
        ondemand::json_type type {};
        if (const auto error = value.type().get(type)) {
            return refuse(error, offsetOf(token.data()));
        }
        if (isContainer(type)) {
            members_.push_back(Member { std::string(key), Value() }); // filled when the container closes
            return open(value, type, offsetOf(token.data()));
        }
        members_.push_back(Member { std::string(key), readScalar(value, type, token) });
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
        Value container;
        if (frame.kind == Kind::Array) {
            const auto first = elements_.begin() + static_cast<std::ptrdiff_t>(frame.start);
            container = Value::array({ std::make_move_iterator(first), std::make_move_iterator(elements_.end()) });
            elements_.erase(first, elements_.end());
        } else {
            const auto first = members_.begin() + static_cast<std::ptrdiff_t>(frame.start);
            container = Value::object({ std::make_move_iterator(first), std::make_move_iterator(members_.end()) });
            members_.erase(first, members_.end());
        }
        if (frames_.empty()) {
            root_ = std::move(container);
            return true;
        }
        // The container's place in its parent was set aside when it opened.
        (frames_.back().kind == Kind::Array ? elements_.back() : members_.back().value) = std::move(container);
        return advance();
    }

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
    template <class Source> Value readScalar(Source& source, ondemand::json_type type, std::string_view token)
    {
        const std::string_view word = withoutTrailingBlanks(token);
        const std::size_t at = offsetOf(token.data());
        switch (type) {
        case ondemand::json_type::string: {
            // Without escapes a string is the bytes between its quotes, which simdjson has
            // already checked; only escapes need its unescaping copy.
            if (word.size() >= 2 && isPlain(word.substr(1, word.size() - 2))) {
                return Value::string(std::string(word.substr(1, word.size() - 2)));
            }
            std::string_view text;
            if (const auto error = source.get_string().get(text)) {
                refuse(error, at);
                return {};
            }
            return Value::string(std::string(text));
        }
        case ondemand::json_type::number:
            return readNumber(word, at);
        case ondemand::json_type::boolean:
            if (word == "true" || word == "false") {
                return Value::boolean(word == "true");
            }
            break;
        case ondemand::json_type::null:
            if (word == "null") {
                return {};
            }
            break;
        case ondemand::json_type::array:
        case ondemand::json_type::object:
            break;
        }
        refuse("invalid literal '" + excerpt(word) + "'", at);
        return {};
    }

    Value readNumber(std::string_view word, std::size_t at)
    {
        try {
            Value number = Value::numberLiteral(word); // checks the grammar
            if (!exceedsDoubleRange(word)) {
                return number;
            }
            refuse("number overflow parsing '" + excerpt(word) + "'", at);
        } catch (const JsonError&) {
            refuse("invalid number '" + excerpt(word) + "'", at);
        }
        return {};
    }

    // A key without escapes, read in place; false sends it through simdjson's unescaping.
    bool plainKey(ondemand::field& field, std::string_view& key) const
    {
        const char* start = field.key().raw();
        const char* end = buffer_.get() + size_;
        const auto* quote = static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(end - start)));
        if (quote == nullptr) {
            return false;
        }
        key = std::string_view(start, static_cast<std::size_t>(quote - start));
        return isPlain(key);
    }

    [[nodiscard]] std::size_t offsetOf(const char* position) const
    {
        return static_cast<std::size_t>(position - buffer_.get());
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

    [[nodiscard]] std::string_view input() const { return { buffer_.get(), size_ }; }

    ondemand::parser parser_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::vector<Frame> frames_;
    std::vector<Member> members_;
    std::vector<Value> elements_;
    Value root_;
    ParseFailure failure_;
};

} // namespace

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
