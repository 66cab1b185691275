/*
 * Implements a JSON node that is held inline, as a view into an arena, or through a holder of its
 * own, and the passage between these forms. A parsed tree enters through adopt, which lifts just
 * the top level out of the arena into a holder that then keeps the arena alive. Copying gives the
 * same shape: a holder for the root, and a fresh arena for whatever lies below. Readers accept any
 * of the forms, while the editing methods first give an empty container a holder, and the mutable
 * spans also detach the nodes below from the arena.
 */
#include "core/json/Value.h"

#include "core/json/Arena.h"
#include "core/json/JsonError.h"
#include "core/json/JsonText.h"
#include "core/json/NumberLiteral.h"
#include "core/json/RepeatedKeys.h"
#include "core/text/DoubleText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <new>
#include <ostream>
#include <utility>

namespace core::json {

// Storage behind a node in Own mode. The kind decides which of text, elements and members is used;
// the others stay empty. Entries may be mixed: after append on a parsed array, views into the
// arena stand next to a node with a holder of its own.
struct Value::Holder {
    /// The arena of the nodes below that are views; declared first so that it goes last.
    std::unique_ptr<Arena> arena;
    std::string text;
    std::vector<Value> elements;
    std::vector<Member> members;
};

namespace {

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a boolean";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "a value";
}

// The message shows the value found, as in "Expected a string but found 12". Because summary()
// reads through the typed accessors, it must call only the one that matches the kind, or the two
// functions would call each other without end.
[[noreturn]] void wrongKind(const Value& value, Kind wanted)
{
    throw JsonError(std::string("Expected ") + kindName(wanted) + " but found " + value.summary());
}

template <class T> std::string integerText(T value)
{
    // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room and its error code needs no check.
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

} // namespace

// One word is the head, the other a pointer. An array view of 3 entries has kind 4, mode 1 and
// count 3, so its head is 0x300000104.
static_assert(sizeof(Value) == 16, "a node is two words");

// Takes over the holder. The count stays 0 because an Own node's size is that of its holder's text
// or vector; count() means something for views only.
Value::Value(Kind kind, Holder* holder) noexcept
    : head_(headOf(kind, Mode::Own, false, 0))
    , holder_(holder)
{
}

Value::Value(const Value& other)
{
    if (other.mode() == Mode::Inline) {
        head_ = other.head_;
        return;
    }
    // A copy keeps its text or entries in a holder, and whatever lies below in one arena.
    auto holder = std::make_unique<Holder>();
    // The arena is made for the first child, so copying a text or an empty container creates none.
    const auto intoArena = [&holder](const Value& node) {
        if (!holder->arena) {
            holder->arena = std::make_unique<Arena>();
        }
        return copyInto(node, *holder->arena);
    };
    switch (other.kind()) {
    case Kind::Number:
    case Kind::String:
        holder->text = std::string(other.text());
        break;
    case Kind::Array: {
        const std::span<const Value> all = other.elements();
        holder->elements.reserve(all.size());
        for (const Value& element : all) {
            holder->elements.push_back(intoArena(element));
        }
        break;
    }
    case Kind::Object: {
        const std::span<const Member> all = other.members();
        holder->members.reserve(all.size());
        for (const Member& member : all) {
            holder->members.push_back(Member { Key(intoArena(member.key.text_)), intoArena(member.value) });
        }
        break;
    }
    case Kind::Null:
    case Kind::Bool:
        break;
    }
    // Everything that can throw is done by now. Had an allocation failed earlier, the unique_ptr
    // would have freed the partial copy.
    head_ = headOf(other.kind(), Mode::Own, false, 0);
    holder_ = holder.release();
}

// The copy is complete before the old content is released, so a failed allocation leaves this node
// unchanged, and a node can be assigned from one of its own descendants.
Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        *this = Value(other);
    }
    return *this;
}

// Deleting needs the complete Holder, which the header only declares, so the inline release()
// calls out to here.
void Value::destroyHolder() noexcept
{
    delete holder_;
}

// Copies the two words and nothing behind them. The node must be Inline or View: two nodes sharing
// one holder would both delete it.
Value Value::alias(const Value& node) noexcept
{
    Value same;
    same.head_ = node.head_;
    same.data_ = node.data_;
    return same;
}

// Owns the arena from the first statement, so it is freed if an allocation throws, and also when
// the root is not a view and is returned as it is. Only the root's direct entries are copied, as
// aliases; deeper ones stay where they are.
Value Value::adopt(Value root, Arena* arena)
{
    std::unique_ptr<Arena> owned(arena);
    if (root.mode() != Mode::View) {
        return root;
    }
    auto holder = std::make_unique<Holder>();
    switch (root.kind()) {
    case Kind::Array:
        holder->elements.reserve(root.count());
        // The const overload is essential here: the mutable one would take the root's arena
        // pointer for a holder.
        for (const Value& element : std::as_const(root).elements()) {
            holder->elements.push_back(alias(element));
        }
        break;
    case Kind::Object:
        holder->members.reserve(root.count());
        for (const Member& member : std::as_const(root).members()) {
            holder->members.push_back(Member { Key(alias(member.key.text_)), alias(member.value) });
        }
        break;
    default:
        holder->text = std::string(root.text());
        // A lone text or number does not keep the whole arena alive. The text has to be copied
        // first, since the root still points into the arena.
        owned.reset();
        break;
    }
    holder->arena = std::move(owned);
    return Value(root.kind(), holder.release());
}

Value Value::copyInto(const Value& node, Arena& arena)
{
    // Inline nodes of whatever kind, empty containers included, take the Null branch, as their
    // head word is all they have.
    switch (node.mode() == Mode::Inline ? Kind::Null : node.kind()) {
    case Kind::Null:
    case Kind::Bool:
        return alias(node);
    case Kind::Number:
    case Kind::String: {
        const std::string_view text = arena.copy(node.text());
        return view(node.kind(), text.data(), text.size());
    }
    case Kind::Array: {
        const std::span<const Value> all = node.elements();
        auto* entries = static_cast<Value*>(arena.allocate(all.size() * sizeof(Value), alignof(Value)));
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Entries placed in the arena are Inline or View, so they own nothing that a
            // destructor would have to free.
            new (entries + i) Value(copyInto(all[i], arena));
        }
        return view(Kind::Array, entries, all.size());
    }
    case Kind::Object: {
        const std::span<const Member> all = node.members();
        auto* entries = static_cast<Member*>(arena.allocate(all.size() * sizeof(Member), alignof(Member)));
        for (std::size_t i = 0; i < all.size(); ++i) {
            new (entries + i) Member { Key(copyInto(all[i].key.text_, arena)), copyInto(all[i].value, arena) };
        }
        return view(Kind::Object, entries, all.size());
    }
    }
    return {};
}

Value Value::ownedCopy(const Value& node)
{
    if (node.mode() != Mode::View) {
        return Value(node);
    }
    auto holder = std::make_unique<Holder>();
    switch (node.kind()) {
    case Kind::Array:
        holder->elements.reserve(node.count());
        for (const Value& element : node.elements()) {
            holder->elements.push_back(ownedCopy(element));
        }
        break;
    case Kind::Object:
        holder->members.reserve(node.count());
        for (const Member& member : node.members()) {
            holder->members.push_back(Member { Key(ownedCopy(member.key.text_)), ownedCopy(member.value) });
        }
        break;
    default:
        holder->text = std::string(node.text());
        break;
    }
    return Value(node.kind(), holder.release());
}

// Replaces the views among the direct entries by deep copies and leaves entries with their own
// holder alone. Without an arena it returns at once, so the cost is paid once per tree.
void Value::ownChildren()
{
    if (mode() != Mode::Own || !holder_->arena) {
        return;
    }
    const auto own = [](Value& node) {
        if (node.mode() == Mode::View) {
            node = ownedCopy(node);
        }
    };
    for (Value& element : holder_->elements) {
        own(element);
    }
    for (Member& member : holder_->members) {
        own(member.key.text_);
        own(member.value);
    }
    // Comes last, as the copies above read from the arena. Text views and nested references taken
    // from it earlier end here.
    holder_->arena.reset();
}

void Value::makeOwnContainer()
{
    if (mode() == Mode::Inline) {
        // The holder is allocated before the head changes, so a failed allocation leaves a valid
        // empty container.
        holder_ = new Holder();
        head_ = headOf(kind(), Mode::Own, false, 0);
    }
}

Value Value::null()
{
    return {};
}

Value Value::boolean(bool value)
{
    Value node;
    node.head_ = headOf(Kind::Bool, Mode::Inline, value, 0);
    return node;
}

Value Value::number(std::int32_t value)
{
    return Value(Kind::Number, new Holder { nullptr, integerText(value), {}, {} });
}

Value Value::number(std::int64_t value)
{
    return Value(Kind::Number, new Holder { nullptr, integerText(value), {}, {} });
}

Value Value::number(double value)
{
    if (!std::isfinite(value)) {
        throw JsonError("JSON has no number for " + core::text::doubleToText(value));
    }
    return Value(Kind::Number, new Holder { nullptr, core::text::doubleToText(value), {}, {} });
}

Value Value::numberLiteral(std::string_view literal)
{
    if (!isJsonNumber(literal)) {
        throw JsonError("Not a JSON number literal: \"" + std::string(literal) + "\"");
    }
    return Value(Kind::Number, new Holder { nullptr, std::string(literal), {}, {} });
}

// Even an empty text gets a holder; only null, booleans and empty containers are Inline.
Value Value::string(std::string text)
{
    return Value(Kind::String, new Holder { nullptr, std::move(text), {}, {} });
}

Value Value::array()
{
    Value node;
    node.head_ = headOf(Kind::Array, Mode::Inline, false, 0);
    return node;
}

Value Value::array(std::vector<Value> elements)
{
    return Value(Kind::Array, new Holder { nullptr, {}, std::move(elements), {} });
}

Value Value::object()
{
    Value node;
    node.head_ = headOf(Kind::Object, Mode::Inline, false, 0);
    return node;
}

Value Value::object(std::vector<Member> members)
{
    // For a:1, b:2, a:3 the call leaves a:3, b:2 in front and returns 2, and the leftover third
    // member is erased.
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(keepLastOfRepeatedKeys(members)), members.end());
    return Value(Kind::Object, new Holder { nullptr, {}, {}, std::move(members) });
}

std::string_view Value::ownText() const
{
    return holder_->text;
}

bool Value::asBool() const
{
    if (!isBool()) {
        wrongKind(*this, Kind::Bool);
    }
    return flag();
}

std::string_view Value::asString() const
{
    if (!isString()) {
        wrongKind(*this, Kind::String);
    }
    return text();
}

std::string_view Value::literal() const
{
    if (!isNumber()) {
        wrongKind(*this, Kind::Number);
    }
    return text();
}

std::span<const Value> Value::elements() const
{
    if (!isArray()) {
        wrongKind(*this, Kind::Array);
    }
    switch (mode()) {
    case Mode::Inline:
        return {};
    case Mode::View:
        return { static_cast<const Value*>(data_), count() };
    case Mode::Own:
        break;
    }
    return holder_->elements;
}

// The node itself must not be a view, as neither step below converts one; nested views are
// therefore handed out as const only.
std::span<Value> Value::elements()
{
    if (!isArray()) {
        wrongKind(*this, Kind::Array);
    }
    makeOwnContainer();
    ownChildren();
    return holder_->elements;
}

std::span<const Member> Value::members() const
{
    if (!isObject()) {
        wrongKind(*this, Kind::Object);
    }
    switch (mode()) {
    case Mode::Inline:
        return {};
    case Mode::View:
        return { static_cast<const Member*>(data_), count() };
    case Mode::Own:
        break;
    }
    return holder_->members;
}

std::span<Member> Value::members()
{
    if (!isObject()) {
        wrongKind(*this, Kind::Object);
    }
    makeOwnContainer();
    ownChildren();
    return holder_->members;
}

// The first match is enough because keys are unique. The pointer lasts until the object's members
// are changed.
const Value* Value::find(std::string_view key) const
{
    for (const Member& member : std::as_const(*this).members()) {
        if (member.key.view() == key) {
            return &member.value;
        }
    }
    return nullptr;
}

// Existing entries may stay views: growing the vector moves the nodes, not the arena data they
// point to. The element comes by value, so one copied from this same array is complete before the
// vector grows.
void Value::append(Value element)
{
    if (!isArray()) {
        wrongKind(*this, Kind::Array);
    }
    makeOwnContainer();
    holder_->elements.push_back(std::move(element));
}

// On a match the old key stays and the new one is dropped. Each call searches all members, so
// building a large object this way takes quadratic time; object(members) removes repeats in linear
// time.
void Value::set(Key key, Value value)
{
    if (!isObject()) {
        wrongKind(*this, Kind::Object);
    }
    makeOwnContainer();
    for (Member& member : holder_->members) {
        if (member.key.view() == key.view()) {
            member.value = std::move(value);
            return;
        }
    }
    holder_->members.push_back(Member { std::move(key), std::move(value) });
}

bool Value::remove(std::string_view key)
{
    if (!isObject()) {
        wrongKind(*this, Kind::Object);
    }
    // An Inline object has no holder to search.
    if (mode() == Mode::Inline) {
        return false;
    }
    std::vector<Member>& all = holder_->members;
    const auto found = std::find_if(all.begin(), all.end(), [&](const Member& m) { return m.key.view() == key; });
    if (found == all.end()) {
        return false;
    }
    all.erase(found);
    return true;
}

std::string Value::toText() const
{
    std::string out;
    appendValue(out, *this);
    return out;
}

std::ostream& operator<<(std::ostream& out, const Key& key)
{
    return out << key.view();
}

std::string Value::summary() const
{
    switch (kind()) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return asBool() ? "true" : "false";
    case Kind::Number:
        return std::string(literal());
    case Kind::String: {
        // Long texts are cut on a character boundary; a summary only has to be recognisable.
        constexpr std::size_t limit = 40;
        const std::string_view text = asString();
        std::string_view shown = text;
        if (shown.size() > limit) {
            std::size_t cut = limit;
            // text[cut] is the first byte left out. With 39 ASCII characters before a two-byte
            // one, byte 40 is a continuation byte, so the cut moves to 39 and drops that character
            // whole.
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            shown = shown.substr(0, cut);
        }
        std::string out;
        appendQuoted(out, shown);
        if (shown.size() < text.size()) {
            out += "…";
        }
        return out;
    }
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return {};
}

} // namespace core::json
