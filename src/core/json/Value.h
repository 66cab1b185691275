#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace core::json {

struct Member;

/// The six kinds of JSON value.
enum class Kind { Null, Bool, Number, String, Array, Object };

/// One JSON value: the tree that outside replies are read into and request bodies are built as.
///
/// A number keeps its literal exactly as written ("1.50" stays "1.50", "1e2" stays "1e2"), so
/// readers can take a primitive's content as text and big integers stay exact. An object keeps
/// its members in document order; its keys are unique (a repeated key read from a document keeps
/// the position of its first occurrence and the value of its last). Lookups by key are linear,
/// which suits the small objects of replies; code that walks a large object iterates `members()`.
/// The default value is JSON null.
class Value {
public:
    Value() = default;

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

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(data_.index()); }
    [[nodiscard]] bool isNull() const { return kind() == Kind::Null; }
    [[nodiscard]] bool isBool() const { return kind() == Kind::Bool; }
    [[nodiscard]] bool isNumber() const { return kind() == Kind::Number; }
    [[nodiscard]] bool isString() const { return kind() == Kind::String; }
    [[nodiscard]] bool isArray() const { return kind() == Kind::Array; }
    [[nodiscard]] bool isObject() const { return kind() == Kind::Object; }

    // Typed access; each throws JsonError when the value is of another kind.
    [[nodiscard]] bool asBool() const;
    [[nodiscard]] const std::string& asString() const;
    /// The literal of a number, as written.
    [[nodiscard]] const std::string& literal() const;
    [[nodiscard]] const std::vector<Value>& elements() const;
    [[nodiscard]] std::vector<Value>& elements();
    /// Members in order. Whoever edits the vector directly keeps the keys unique.
    [[nodiscard]] const std::vector<Member>& members() const;
    [[nodiscard]] std::vector<Member>& members();

    /// The member under `key`, or nullptr when the object has none (JSON null is a member).
    [[nodiscard]] const Value* find(std::string_view key) const;
    /// Adds an element at the end of an array.
    void append(Value element);
    /// Replaces the member under `key` where it stands, or adds it at the end.
    void set(std::string key, Value value);
    /// Removes the member under `key`; false when there was none.
    bool remove(std::string_view key);

    /// Compact JSON text: members in order, numbers as their literals.
    [[nodiscard]] std::string toText() const;
    /// A short description for failure texts: "null", "true", the literal, a quoted (cut) string,
    /// "an array" or "an object".
    [[nodiscard]] std::string summary() const;

private:
    struct Number {
        std::string literal;
    };
    using Data = std::variant<std::monostate, bool, Number, std::string, std::vector<Value>, std::vector<Member>>;

    explicit Value(Data data);

    Data data_;
};

/// One member of a JSON object.
struct Member {
    std::string key;
    Value value;
};

} // namespace core::json
