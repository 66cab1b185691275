#include "account/inbox/InboxCacheState.h"

#include "account/inbox/InboxRowTests.h"

#include "core/json/Decoding.h"
#include "core/json/JsonError.h"
#include "core/json/JsonText.h"
#include "core/json/ObjectReader.h"
#include "core/json/Parser.h"
#include "core/record/TextForm.h"

#include <algorithm>
#include <memory>

namespace account::inbox {

namespace {

using core::json::Value;

bool sameMarker(const std::optional<Value>& a, const std::optional<Value>& b)
{
    return a.has_value() == b.has_value() && (!a || sameRow(*a, *b));
}

void appendTextList(std::string& out, const std::vector<std::string>& texts)
{
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        core::json::appendQuoted(out, texts[i]);
    }
    out += ']';
}

InboxAnchor decodeAnchor(const Value& value)
{
    const core::json::ObjectReader reader(value, "InboxAnchor");
    return InboxAnchor { reader.optional<std::string>("id", ""), reader.optional<std::int32_t>("offset", 0),
        reader.optional<std::int32_t>("limit", 40) };
}

const Value& objectOf(const Value& value)
{
    if (!value.isObject()) {
        throw core::json::JsonError("expected an object, found " + value.summary());
    }
    return value;
}

InboxRows decodeRows(const Value& value)
{
    InboxRows rows;
    const auto members = objectOf(value).members();
    rows.reserve(members.size());
    for (const core::json::Member& member : members) {
        const Value& row
            = core::json::inMember(member.key.view(), [&]() -> const Value& { return objectOf(member.value); });
        // A key that is no message id (a damaged or planted file) never reaches a path or a file,
        // and a row the readers would fail on never reaches a screen.
        const std::optional<InboxId> id = InboxId::of(member.key.view());
        if (id && isWellFormedRow(row)) {
            rows.put(*id, std::make_shared<const Value>(row));
        }
    }
    return rows;
}

KindMap<std::optional<Value>> decodeBefore(const Value& value)
{
    KindMap<std::optional<Value>> before;
    for (const core::json::Member& member : objectOf(value).members()) {
        if (member.value.isNull()) {
            before.emplace_back(std::string(member.key.view()), std::nullopt);
        } else {
            core::json::inMember(member.key.view(), [&] { static_cast<void>(objectOf(member.value)); });
            before.emplace_back(std::string(member.key.view()), member.value);
        }
    }
    return before;
}

std::vector<std::string> decodeTextSet(const Value& value)
{
    std::vector<std::string> texts = core::json::readList(value, core::json::read<std::string>);
    std::vector<std::string> kept;
    for (std::string& text : texts) {
        if (std::find(kept.begin(), kept.end(), text) == kept.end()) {
            kept.push_back(std::move(text));
        }
    }
    return kept;
}

std::vector<InboxId> decodePending(const Value& value)
{
    std::vector<InboxId> pending;
    for (const std::string& text : core::json::readList(value, core::json::read<std::string>)) {
        const std::optional<InboxId> id = InboxId::of(text);
        if (id && std::find(pending.begin(), pending.end(), *id) == pending.end()) {
            pending.push_back(*id);
        }
    }
    return pending;
}

} // namespace

bool InboxCacheState::isInitialized(std::string_view kind) const
{
    return std::find(initialized.begin(), initialized.end(), kind) != initialized.end();
}

bool InboxCacheState::bothInitialized() const
{
    return isInitialized("admin") && isInitialized("system");
}

bool InboxCacheState::isPending(const InboxId& id) const
{
    return std::find(pending.begin(), pending.end(), id) != pending.end();
}

std::int32_t InboxCacheState::countOf(std::string_view kind) const
{
    const std::int32_t* count = lookup(counts, kind);
    return count != nullptr ? *count : 0;
}

bool operator==(const InboxCacheState& a, const InboxCacheState& b)
{
    return a.owner == b.owner && a.epoch == b.epoch && a.cursor == b.cursor && a.syncFrom == b.syncFrom
        && a.syncUpper == b.syncUpper && a.rows == b.rows
        && std::equal(a.before.begin(), a.before.end(), b.before.begin(), b.before.end(),
            [](const auto& x, const auto& y) { return x.first == y.first && sameMarker(x.second, y.second); })
        && a.initialized == b.initialized && a.pending == b.pending && a.counts == b.counts && a.anchors == b.anchors;
}

std::string InboxCacheState::toString() const
{
    // TextForm writes the scalar fields; the collections hold JSON and ids, written here alike.
    const auto listed = [](std::string& out, const auto& items, const auto& write) {
        out += '[';
        bool first = true;
        for (const auto& item : items) {
            out += first ? "" : ", ";
            first = false;
            write(out, item);
        }
        out += ']';
    };
    std::string text = core::TextForm("InboxCacheState")
                           .field("owner", owner)
                           .field("epoch", epoch)
                           .field("cursor", cursor)
                           .field("syncFrom", syncFrom)
                           .field("syncUpper", syncUpper)
                           .str();
    text.pop_back();
    text += ", rows=";
    listed(text, rows, [](std::string& out, const InboxRows::Entry& entry) {
        out.append(entry.id.view()).append("=").append(entry.row->toText());
    });
    text += ", before=";
    listed(text, before, [](std::string& out, const auto& entry) {
        out.append(entry.first).append("=").append(entry.second ? entry.second->toText() : "null");
    });
    text += ", initialized=";
    listed(text, initialized, [](std::string& out, const std::string& kind) { out += kind; });
    text += ", pending=";
    listed(text, pending, [](std::string& out, const InboxId& id) { out.append(id.view()); });
    text += ", counts=";
    listed(text, counts, [](std::string& out, const auto& entry) {
        out.append(entry.first).append("=").append(std::to_string(entry.second));
    });
    text += ", anchors=";
    listed(text, anchors, [](std::string& out, const auto& entry) {
        out.append(entry.first).append("=").append(entry.second.toString());
    });
    text += ')';
    return text;
}

std::string encodeInboxState(const InboxCacheState& state)
{
    std::string out;
    // Rows of the service run to a few hundred bytes; the guess spares most regrowth.
    out.reserve(256 + state.rows.size() * 320);
    out += "{\"owner\":";
    core::json::appendQuoted(out, state.owner);
    out += ",\"epoch\":";
    core::json::appendQuoted(out, state.epoch);
    out += ",\"cursor\":";
    core::json::appendInteger(out, state.cursor);
    out += ",\"syncFrom\":";
    if (state.syncFrom) {
        core::json::appendInteger(out, *state.syncFrom);
    } else {
        out += "null";
    }
    out += ",\"syncUpper\":";
    core::json::appendInteger(out, state.syncUpper);
    out += ",\"rows\":{";
    bool first = true;
    for (const InboxRows::Entry& entry : state.rows) {
        core::json::appendMemberKey(out, entry.id.view(), first);
        first = false;
        core::json::appendValue(out, *entry.row);
    }
    out += "},\"before\":{";
    first = true;
    for (const auto& [kind, marker] : state.before) {
        core::json::appendMemberKey(out, kind, first);
        first = false;
        if (marker) {
            core::json::appendValue(out, *marker);
        } else {
            out += "null";
        }
    }
    out += "},\"initialized\":";
    appendTextList(out, state.initialized);
    out += ",\"pending\":[";
    for (std::size_t i = 0; i < state.pending.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        core::json::appendQuoted(out, state.pending[i].view());
    }
    out += "],\"counts\":{";
    first = true;
    for (const auto& [kind, count] : state.counts) {
        core::json::appendMemberKey(out, kind, first);
        first = false;
        core::json::appendInteger(out, count);
    }
    out += "},\"anchors\":{";
    first = true;
    for (const auto& [kind, anchor] : state.anchors) {
        core::json::appendMemberKey(out, kind, first);
        first = false;
        out += "{\"id\":";
        core::json::appendQuoted(out, anchor.id);
        out += ",\"offset\":";
        core::json::appendInteger(out, anchor.offset);
        out += ",\"limit\":";
        core::json::appendInteger(out, anchor.limit);
        out += '}';
    }
    out += "}}";
    return out;
}

InboxCacheState decodeInboxState(std::string_view json)
{
    const Value tree = core::json::parse(json);
    const core::json::ObjectReader reader(objectOf(tree), "InboxCacheState");
    InboxCacheState state(reader.required<std::string>("owner"));
    state.epoch = reader.optional<std::string>("epoch", "");
    state.cursor = reader.optional<std::int64_t>("cursor", 0);
    state.syncFrom = reader.nullable<std::int64_t>("syncFrom");
    state.syncUpper = reader.optional<std::int64_t>("syncUpper", 0);
    state.rows = reader.optional("rows", decodeRows, InboxRows {});
    state.before = reader.optional("before", decodeBefore, KindMap<std::optional<Value>> {});
    state.initialized = reader.optional("initialized", decodeTextSet, std::vector<std::string> {});
    state.pending = reader.optional("pending", decodePending, std::vector<InboxId> {});
    for (auto& [kind, count] : reader.optionalMap("counts", core::json::read<std::int32_t>)) {
        assign(state.counts, kind, std::max(count, 0));
    }
    for (auto& [kind, anchor] : reader.optionalMap("anchors", decodeAnchor)) {
        assign(state.anchors, kind, std::move(anchor));
    }
    return state;
}

} // namespace account::inbox
