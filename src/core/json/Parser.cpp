#include "core/json/Parser.h"

#include "core/json/JsonError.h"
#include "core/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iterator>

namespace core::json {

namespace {

// Walks the input for nlohmann's lexer and leaves behind how far it has read. Integers reach
// the SAX handler as values only; this lets the handler tell the literal "-0" from "0".
class TrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator(const char* position, const char** readUpTo) : position_(position), readUpTo_(readUpTo) {}

    reference operator*() const { return *position_; }
    TrackingIterator& operator++()
    {
        *readUpTo_ = ++position_;
        return *this;
    }
    TrackingIterator operator++(int)
    {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return position_ == other.position_; }

private:
    const char* position_;
    const char** readUpTo_;
};

// Builds the tree from nlohmann's SAX events without recursion.
class TreeBuilder {
public:
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    TreeBuilder(const char* begin, const char* const* readUpTo) : begin_(begin), readUpTo_(readUpTo) {}

    bool null() { return add(Value::null()); }
    bool boolean(bool value) { return add(Value::boolean(value)); }
    bool number_integer(number_integer_t value)
    {
        return add(value == 0 && zeroWasNegative() ? Value::numberLiteral("-0") : Value::number(value));
    }
    bool number_unsigned(number_unsigned_t value)
    {
        char digits[24];
        return add(Value::numberLiteral({digits, std::to_chars(digits, digits + sizeof digits, value).ptr}));
    }
    bool number_float(number_float_t, const string_t& lexeme)
    {
        // nlohmann writes the C locale's decimal point into the lexeme (for strtod), and the app's
        // UI layer sets that locale from the environment: "1.5" can arrive as "1,5".
        if (lexeme.find_first_not_of("0123456789+-eE.") == string_t::npos) {
            return add(Value::numberLiteral(lexeme));
        }
        string_t literal = lexeme;
        for (char& c : literal) {
            if (!(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'e' && c != 'E') {
                c = '.';
            }
        }
        return add(Value::numberLiteral(literal));
    }
    // Strings and keys are copied out, not moved: the lexer then keeps its buffer's capacity
    // instead of growing a fresh one for every token.
    bool string(string_t& value) { return add(Value::string(value)); }
    bool binary(binary_t&) { return false; } // never raised for JSON text

    bool start_object(std::size_t) { return open(Kind::Object, members_.size()); }
    bool key(string_t& key)
    {
        key_.assign(key);
        return true;
    }
    bool end_object()
    {
        const auto first = members_.begin() + static_cast<std::ptrdiff_t>(frames_.back().start);
        std::vector<Member> members(std::make_move_iterator(first), std::make_move_iterator(members_.end()));
        members_.erase(first, members_.end());
        return close(Value::object(std::move(members)));
    }
    bool start_array(std::size_t) { return open(Kind::Array, elements_.size()); }
    bool end_array()
    {
        const auto first = elements_.begin() + static_cast<std::ptrdiff_t>(frames_.back().start);
        std::vector<Value> elements(std::make_move_iterator(first), std::make_move_iterator(elements_.end()));
        elements_.erase(first, elements_.end());
        return close(Value::array(std::move(elements)));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error)
    {
        // Drop nlohmann's "[json.exception.parse_error.101] " tag; the rest says what and where.
        std::string_view text = error.what();
        if (!text.empty() && text.front() == '[') {
            const std::size_t close = text.find("] ");
            if (close != std::string_view::npos) {
                text.remove_prefix(close + 2);
            }
        }
        failure_ = "Malformed JSON: " + std::string(text);
        return false;
    }

    [[nodiscard]] const std::string& failure() const { return failure_; }
    [[nodiscard]] Value takeRoot() { return std::move(root_); }

private:
    // The integer token just read ends one character before the lexer's look-ahead (or at the
    // end of the input); a zero is "-0" when a minus sign stands before its digit.
    [[nodiscard]] bool zeroWasNegative() const
    {
        const char* digit = *readUpTo_ - 1;
        if (*digit != '0') {
            --digit;
        }
        return digit > begin_ && digit[-1] == '-';
    }

    bool add(Value value)
    {
        if (frames_.empty()) {
            root_ = std::move(value);
        } else if (frames_.back().kind == Kind::Array) {
            elements_.push_back(std::move(value));
        } else {
            members_.push_back(Member{key_, std::move(value)});
        }
        return true;
    }

    bool open(Kind kind, std::size_t start)
    {
        if (frames_.size() >= kMaxDepth) {
            failure_ = "Malformed JSON: nesting deeper than ";
            appendInteger(failure_, static_cast<std::int64_t>(kMaxDepth));
            failure_ += " levels";
            return false;
        }
        frames_.push_back(Frame{kind, start, key_});
        return true;
    }

    bool close(Value container)
    {
        key_.assign(frames_.back().key);
        frames_.pop_back();
        return add(std::move(container));
    }

    // An open container: where its entries start on the pending stacks, and the key it will
    // take in its parent object.
    struct Frame {
        Kind kind;
        std::size_t start;
        std::string key;
    };

    const char* begin_;
    const char* const* readUpTo_;
    Value root_;
    // Entries of all open containers, innermost last; each container takes its own in one
    // exactly sized allocation when it closes.
    std::vector<Frame> frames_;
    std::vector<Member> members_;
    std::vector<Value> elements_;
    std::string key_;
    std::string failure_;
};

} // namespace

Value parse(std::string_view utf8)
{
    const char* begin = utf8.data();
    const char* end = begin + utf8.size();
    const char* readUpTo = begin;
    TreeBuilder builder(begin, &readUpTo);
    const bool parsed = nlohmann::json::sax_parse(
        TrackingIterator(begin, &readUpTo), TrackingIterator(end, &readUpTo), &builder);
    if (!parsed) {
        throw JsonError(builder.failure().empty() ? "Malformed JSON" : builder.failure());
    }
    return builder.takeRoot();
}

} // namespace core::json
