#include "core/UserDefaults.h"

#include "core/AtomicDataFile.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/text/Utf8.h"

#include <utility>

namespace core {

UserDefaults::UserDefaults(std::string path)
    : path_(std::move(path))
{
}

json::Value& UserDefaults::values()
{
    if (!values_) {
        try {
            json::Value stored = json::parse(text::toValidUtf8(textOf(AtomicDataFile(path_).read())));
            values_ = stored.isObject() ? std::move(stored) : json::Value::object();
        } catch (const std::exception&) {
            // Missing or damaged: the settings start empty and the next change writes a sound file.
            values_ = json::Value::object();
        }
    }
    return *values_;
}

void UserDefaults::store(std::string_view key, json::Value value)
{
    std::lock_guard lock(mutex_);
    json::Value& object = values();
    object.set(std::string(key), std::move(value));
    AtomicDataFile(path_).write(bytesOf(object.toText()));
}

bool UserDefaults::boolValue(std::string_view key)
{
    std::lock_guard lock(mutex_);
    const json::Value* value = values().find(key);
    return value != nullptr && value->isBool() && value->asBool();
}

void UserDefaults::setBool(std::string_view key, bool value)
{
    store(key, json::Value::boolean(value));
}

std::optional<std::int64_t> UserDefaults::integer(std::string_view key)
{
    std::lock_guard lock(mutex_);
    const json::Value* value = values().find(key);
    if (value == nullptr || !value->isNumber()) {
        return std::nullopt;
    }
    return json::parseWholeNumber(value->literal());
}

void UserDefaults::setInteger(std::string_view key, std::int64_t value)
{
    store(key, json::Value::number(value));
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key)
{
    std::lock_guard lock(mutex_);
    const json::Value* value = values().find(key);
    if (value == nullptr || !value->isArray()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const json::Value& element : value->elements()) {
        if (element.isString()) {
            texts.emplace_back(element.asString());
        }
    }
    return texts;
}

void UserDefaults::setStringArray(std::string_view key, const std::vector<std::string>& values)
{
    json::Value array = json::Value::array();
    for (const std::string& text : values) {
        array.append(json::Value::string(text));
    }
    store(key, std::move(array));
}

} // namespace core
