/*
 * Turns the form fields into what is shown and sent. Text passes two stages: qqInput(),
 * codeInput() and cutInput() shape a field's value, then roundBody() and qqToSend() convert values
 * for sending. The track's form steers roundBody(): it picks the target's member, the button and
 * the kind of reference. An unreadable number throws there, so the caller gets a whole body or
 * none.
 */
#include "account/events/EventForms.h"

#include "account/AccountError.h"
#include "account/events/EventJson.h"
#include "account/events/EventTexts.h"

#include "core/text/CaseMapping.h"
#include "core/text/CharClass.h"
#include "core/text/Utf16.h"
#include "core/text/Whitespace.h"

namespace account::events {

using core::json::Value;

Value referencePayload(const EventReference& reference)
{
    Value payload = Value::object();
    payload.set("source", Value::string("app-unverified"));
    payload.set("player", Value::string(reference.player));
    payload.set("nickname", Value::string(reference.nickname));
    payload.set("button", Value::number(reference.button));
    payload.set("queriedAt", Value::number(reference.queriedAt));
    // An absent number leaves its member out instead of writing null, while the rank is written
    // even when it is "".
    if (reference.total) {
        payload.set("total", Value::number(*reference.total));
    }
    payload.set("rank", Value::string(reference.rank));
    if (reference.basic) {
        payload.set("b1", Value::number(*reference.basic));
    }
    if (reference.new_) {
        payload.set("n1", Value::number(*reference.new_));
    }
    return payload;
}

Value noReferencePayload()
{
    Value payload = Value::object();
    payload.set("source", Value::string("no-public-data"));
    return payload;
}

Value roundBody(const GoalInput& input, const core::json::Value* tracksObject,
    const std::map<std::int32_t, EventReference>& references)
{
    const std::string& form = input.track.form;
    Value target = Value::object();
    target.set("notes", Value::string(input.notes));
    // For these two forms the form's name is also the member's name, and the target stays text. It
    // is trimmed, unlike the notes, which go out as typed.
    if (form == "text" || form == "rank") {
        target.set(form, Value::string(std::string(core::text::trim(input.target))));
    } else {
        // Every other form needs a number: "single" has its own member, and whatever remains
        // counts as a total. A target of " 99.5 " is sent as 99.5.
        const std::optional<double> number = numberOfText(input.target);
        if (!number) {
            throw AccountError(form == "single" ? INVALID_SINGLE_TARGET : INVALID_TOTAL_TARGET);
        }
        target.set(form == "single" ? "single" : "total", Value::number(*number));
    }
    // Accuracy is optional: a blank one sends no member, but "abc" throws.
    if (!core::text::isBlank(input.accuracy)) {
        const std::optional<double> accuracy = numberOfText(input.accuracy);
        if (!accuracy) {
            throw AccountError(INVALID_ACCURACY);
        }
        target.set("accuracy", Value::number(*accuracy));
    }
    Value body = Value::object();
    body.set("id", Value::string(input.requestId));
    body.set("button", Value::number(form == "text" ? 0 : input.button));
    body.set("route", Value::string(input.track.id));
    if (tracksObject != nullptr) {
        // A version of 3.7 is sent as 3; an unreadable one leaves the member out.
        if (const std::optional<double> version = jsonNumber(tracksObject, "version")) {
            body.set("config_revision", Value::number(saturatedInt(*version)));
        }
    }
    body.set("target", std::move(target));
    if (form == "text") {
        body.set("reference", Value::object());
    } else if (const auto found = references.find(input.button); found != references.end() && !found->second.demo) {
        body.set("reference", referencePayload(found->second));
    } else {
        // Reached when the key mode has no entry or only a demo one, so demo values are not sent
        // as a reference.
        body.set("reference", noReferencePayload());
    }
    return body;
}

std::string lockSummaryText(const GoalInput& input, const core::json::Value* tracksObject)
{
    const bool text = input.track.form == "text";
    std::string summary;
    if (!text) {
        summary = std::to_string(input.button) + "B · ";
    }
    // The target appears as typed here, while roundBody() sends it trimmed or as a number.
    summary += input.track.title + "\n" + LOCK_TARGET_LABEL + input.target + "\n" + eventRuleText(tracksObject);
    if (!text) {
        summary += std::string("\n") + ONE_KEY_MODE_NOTE;
    }
    return summary;
}

std::string verifyCommand(std::string_view eventId)
{
    return VERIFY_COMMAND + std::string(eventId);
}

std::string qqInput(std::string_view text)
{
    std::u16string kept;
    for (const char16_t unit : core::text::toUtf16(text)) {
        // Digits after the eleventh are dropped, so a longer paste keeps its start. Full-width
        // digits stay as typed until qqToSend() converts them.
        if (kept.size() < 11 && core::text::isDigit(unit)) {
            kept.push_back(unit);
        }
    }
    return core::text::fromUtf16(kept);
}

std::string qqToSend(std::string_view qq)
{
    std::string ascii;
    for (const char16_t unit : core::text::toUtf16(qq)) {
        // A unit that is no digit has a negative value and is dropped; "１２" becomes "12".
        const int digit = core::text::digitValue(unit);
        if (digit >= 0) {
            ascii.push_back(static_cast<char>('0' + digit));
        }
    }
    return ascii;
}

std::string codeInput(std::string_view text)
{
    // Cutting comes last, so surrounding spaces use up none of the 16 units and the limit holds
    // for the upper-cased text.
    return cutInput(core::text::toUpperCase(core::text::trim(text)), 16);
}

std::string cutInput(std::string_view text, std::size_t units)
{
    return std::string(core::text::utf16Prefix(text, units));
}

std::size_t targetLimit(std::string_view form)
{
    return form == "text" ? 1000 : 120;
}

} // namespace account::events
