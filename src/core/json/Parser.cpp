#include "core/json/Parser.h"

#include "core/json/JsonError.h"
#include "core/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <numeric>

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
    bool number_float(number_float_t, const string_t& lexeme) { return add(Value::numberLiteral(lexeme)); }
    bool string(string_t& value) { return add(Value::string(std::move(value))); }
    bool binary(binary_t&) { return false; } // never raised for JSON text

    bool start_object(std::size_t) { return open(Value::object()); }
    bool key(string_t& key)
    {
        key_ = std::move(key);
        return true;
    }
    bool end_object()
    {
        keepLastOfRepeatedKeys(open_.back()->members());
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return open(Value::array()); }
    bool end_array()
    {
        open_.pop_back();
        return true;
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

    Value* place(Value value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Value& parent = *open_.back();
        if (parent.isArray()) {
            parent.elements().push_back(std::move(value));
            return &parent.elements().back();
        }
        parent.members().push_back(Member{std::move(key_), std::move(value)});
        return &parent.members().back().value;
    }

    bool add(Value value)
    {
        place(std::move(value));
        return true;
    }

    bool open(Value container)
    {
        if (open_.size() >= kMaxDepth) {
            failure_ = "Malformed JSON: nesting deeper than ";
            appendInteger(failure_, static_cast<std::int64_t>(kMaxDepth));
            failure_ += " levels";
            return false;
        }
        open_.push_back(place(std::move(container)));
        return true;
    }

    // A repeated key keeps its first position and takes its last value, as a map would that
    // stores the members one after the other.
    void keepLastOfRepeatedKeys(std::vector<Member>& members)
    {
        const std::size_t n = members.size();
        if (n < 2) {
            return;
        }
        std::vector<bool> dropped;
        auto drop = [&](std::size_t keep, std::size_t later) {
            if (dropped.empty()) {
                dropped.assign(n, false);
            }
            members[keep].value = std::move(members[later].value);
            dropped[later] = true;
        };
        constexpr std::size_t smallObject = 16;
        if (n <= smallObject) {
            for (std::size_t later = 1; later < n; ++later) {
                for (std::size_t keep = 0; keep < later; ++keep) {
                    if (members[keep].key == members[later].key) {
                        drop(keep, later);
                        break;
                    }
                }
            }
        } else {
            order_.resize(n);
            std::iota(order_.begin(), order_.end(), std::size_t{0});
            std::stable_sort(order_.begin(), order_.end(),
                [&](std::size_t a, std::size_t b) { return members[a].key < members[b].key; });
            // Stable, so each run of one key lists its occurrences in document order.
            for (std::size_t i = 0; i < n;) {
                std::size_t j = i + 1;
                while (j < n && members[order_[j]].key == members[order_[i]].key) {
                    drop(order_[i], order_[j]);
                    ++j;
                }
                i = j;
            }
        }
        if (dropped.empty()) {
            return;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!dropped[i]) {
                if (kept != i) {
                    members[kept] = std::move(members[i]);
                }
                ++kept;
            }
        }
        members.resize(kept);
    }

    const char* begin_;
    const char* const* readUpTo_;
    Value root_;
    std::vector<Value*> open_;
    std::string key_;
    std::vector<std::size_t> order_;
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
