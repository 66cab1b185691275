#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core::json {

class Arena;
class Key;
class TreeBuilder;
struct Member;

/// The six kinds of JSON value.
enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

/// One JSON value: the tree that outside replies are read into and request bodies are built as.
///
/// A number keeps its literal exactly as written ("1.50" stays "1.50", "1e2" stays "1e2"), so
/// readers can take a primitive's content as text and big integers stay exact. An object keeps
/// its members in document order; its keys are unique (a repeated key read from a document keeps
/// the position of its first occurrence and the value of its last). Lookups by key are linear,
/// which suits the small objects of replies; code that walks a large object iterates `members()`.
/// The default value is JSON null.
///
/// A parsed tree lives in one arena with a copy of its document, so its nodes cost no allocation
/// of their own; its nested values are reached through const references only, and a copy of one
/// is a tree of its own. Changing a parsed tree through `elements()` or `members()` first gives
/// its nodes storage of their own.
class Value {
public:
    Value() noexcept = default;
    Value(const Value& other);
    Value(Value&& other) noexcept
        : head_(other.head_)
        , data_(other.data_)
    {
        other.forget();
    }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept
    {
        if (this != &other) {
            release();
            head_ = other.head_;
            data_ = other.data_;
            other.forget();
        }
        return *this;
    }
    ~Value() { release(); }

    [[nodiscard]] static Value null();
    [[nodiscard]] static Value boolean(bool value);
    [[nodiscard]] static Value number(std::int32_t value);
    [[nodiscard]] static Value number(std::int64_t value);
    /// Written as core::text::doubleToText writes it; NaN and infinities throw JsonError.
    [[nodiscard]] static Value number(double value);
    /// A number given by its literal, which must follow the JSON number grammar (else JsonError).
    [[nodiscard]] static Value numberLiteral(std::string_view literal);
    [[nodiscard]] static Value string(std::string text);
    [[nodiscard]] static Value array();
    [[nodiscard]] static Value array(std::vector<Value> elements);
    [[nodiscard]] static Value object();
    /// An object of `members`; a repeated key keeps its first position and takes its last value.
    [[nodiscard]] static Value object(std::vector<Member> members);

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(head_ & 0xFF); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }
    [[nodiscard]] bool isBool() const { return kind() == Kind::Bool; }
    [[nodiscard]] bool isNumber() const { return kind() == Kind::Number; }
    [[nodiscard]] bool isString() const { return kind() == Kind::String; }
    [[nodiscard]] bool isArray() const { return kind() == Kind::Array; }
    [[nodiscard]] bool isObject() const { return kind() == Kind::Object; }

    // Typed access; each throws JsonError when the value is of another kind.
    [[nodiscard]] bool asBool() const;
    [[nodiscard]] std::string_view asString() const;
    /// The literal of a number, as written.
    [[nodiscard]] std::string_view literal() const;
    [[nodiscard]] std::span<const Value> elements() const;
    [[nodiscard]] std::span<Value> elements();
    /// Members in order. Whoever edits them directly keeps the keys unique.
    [[nodiscard]] std::span<const Member> members() const;
    [[nodiscard]] std::span<Member> members();

    /// The member under `key`, or nullptr when the object has none (JSON null is a member).
    [[nodiscard]] const Value* find(std::string_view key) const;
    /// Adds an element at the end of an array.
    void append(Value element);
    /// Replaces the member under `key` where it stands, or adds it at the end.
    void set(Key key, Value value);
    /// Removes the member under `key`; false when there was none.
    bool remove(std::string_view key);

    /// Compact JSON text: members in order, numbers as their literals.
    [[nodiscard]] std::string toText() const;
    /// A short description for failure texts: "null", "true", the literal, a quoted (cut) string,
    /// "an array" or "an object".
    [[nodiscard]] std::string summary() const;

private:
    friend class Key;
    friend class TreeBuilder;
    struct Holder;

    // Inline: null, a boolean or an empty container, held in the node itself. View: text or
    // entries in an arena that an enclosing tree owns. Own: a holder of the node's own.
    enum class Mode : std::uint8_t { Inline, View, Own };

    Value(Kind kind, Holder* holder) noexcept;

    /// A node whose text or entries lie in an arena; for the parser.
    [[nodiscard]] static Value view(Kind kind, const void* data, std::size_t size) noexcept
    {
        Value node;
        node.head_ = headOf(kind, Mode::View, false, size);
        node.data_ = data;
        return node;
    }
    /// The root of a parsed tree whose nodes lie in `arena`; takes the arena.
    [[nodiscard]] static Value adopt(Value root, Arena* arena);
    /// The same node, sharing its text or entries.
    [[nodiscard]] static Value alias(const Value& node) noexcept;
    /// A copy of `node` whose text and entries lie in `arena`.
    [[nodiscard]] static Value copyInto(const Value& node, Arena& arena);
    /// A copy of `node` in which every node has storage of its own.
    [[nodiscard]] static Value ownedCopy(const Value& node);

    [[nodiscard]] std::string_view text() const
    {
        return mode() == Mode::Own ? ownText() : std::string_view(static_cast<const char*>(data_), count());
    }
    [[nodiscard]] std::string_view ownText() const;
    /// Gives an empty container a holder, so that entries can be added.
    void makeOwnContainer();
    /// Gives every node below storage of its own, so that they may be changed and moved.
    void ownChildren();
    void release() noexcept
    {
        if (mode() == Mode::Own) {
            destroyHolder();
        }
    }
    void destroyHolder() noexcept;
    /// Leaves a moved-from node null, owning nothing.
    void forget() noexcept
    {
        head_ = 0;
        data_ = nullptr;
    }

    // The kind, mode, flag and entry count share one word, written and copied whole.
    [[nodiscard]] static std::uint64_t headOf(Kind kind, Mode mode, bool flag, std::size_t count) noexcept
    {
        return static_cast<std::uint64_t>(kind) | static_cast<std::uint64_t>(mode) << 8
            | static_cast<std::uint64_t>(flag) << 16 | static_cast<std::uint64_t>(count) << 32;
    }
    [[nodiscard]] Mode mode() const { return static_cast<Mode>(head_ >> 8 & 0xFF); }
    [[nodiscard]] bool flag() const { return (head_ >> 16 & 1) != 0; }
    [[nodiscard]] std::uint32_t count() const { return static_cast<std::uint32_t>(head_ >> 32); }

    std::uint64_t head_ = 0;
    union {
        const void* data_ = nullptr;
        Holder* holder_;
    };
};

/// The key of an object member: a text of its own, or a view into the arena of a parsed tree.
class Key {
public:
    Key(const char* text)
        : text_(Value::string(text))
    {
    }
    Key(std::string text)
        : text_(Value::string(std::move(text)))
    {
    }
    Key(std::string_view text)
        : text_(Value::string(std::string(text)))
    {
    }

    [[nodiscard]] std::string_view view() const { return text_.text(); }
    // A key reads as a text wherever one is taken.
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }
    [[nodiscard]] friend bool operator==(const Key& a, std::string_view b) { return a.view() == b; }
    [[nodiscard]] friend std::string operator+(const Key& key, std::string_view tail)
    {
        return std::string(key.view()).append(tail);
    }
    friend std::ostream& operator<<(std::ostream& out, const Key& key);

private:
    friend class TreeBuilder;
    friend class Value;
    explicit Key(Value text)
        : text_(std::move(text))
    {
    }

    Value text_;
};

/// One member of a JSON object.
struct Member {
    Key key;
    Value value;
};

} // namespace core::json
