#include "account/fortune/FortuneRecord.h"

#include "account/fortune/FortuneTexts.h"

#include "core/Failure.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"

#include <cmath>
#include <optional>
#include <utility>

namespace account::fortune {

namespace {

[[nodiscard]] std::optional<std::string_view> contentOf(const core::json::Value* member)
{
    if (member == nullptr || member->isNull()) {
        return std::nullopt;
    }
    if (member->isArray() || member->isObject()) {
        throw core::InvalidArgument();
    }
    return core::json::primitiveContent(*member);
}

} // namespace

FortuneRecord::FortuneRecord()
    : object_(core::json::Value::object())
{
}

FortuneRecord::FortuneRecord(core::json::Value object)
    : object_(std::move(object))
{
}

FortuneRecord FortuneRecord::of(const core::json::Value& object)
{
    core::require(object.isObject());
    return FortuneRecord(object);
}

FortuneRecord FortuneRecord::parse(std::string_view text)
{
    return of(core::json::parse(text));
}

bool FortuneRecord::has(std::string_view key) const
{
    return object_.find(key) != nullptr;
}

const core::json::Value* FortuneRecord::find(std::string_view key) const
{
    return object_.find(key);
}

std::string FortuneRecord::text(std::string_view key) const
{
    return std::string(contentOf(object_.find(key)).value_or(std::string_view()));
}

std::int64_t FortuneRecord::number(std::string_view key) const
{
    const std::optional<std::string_view> content = contentOf(object_.find(key));
    if (!content) {
        return 0;
    }
    return core::json::parseInteger(*content).value_or(0);
}

void FortuneRecord::put(std::string_view key, std::string_view text)
{
    object_.set(key, core::json::Value::string(std::string(text)));
}

void FortuneRecord::put(std::string_view key, bool flag)
{
    object_.set(key, core::json::Value::boolean(flag));
}

void FortuneRecord::put(std::string_view key, std::int64_t number)
{
    object_.set(key, core::json::Value::number(number));
}

void FortuneRecord::put(std::string_view key, double number)
{
    if (!std::isfinite(number)) {
        throw core::Failure(kInvalidField);
    }
    object_.set(key, core::json::Value::number(number));
}

void FortuneRecord::put(std::string_view key, const FortuneRecord& nested)
{
    object_.set(key, nested.object_);
}

std::string FortuneRecord::toText() const
{
    return object_.toText();
}

} // namespace account::fortune
