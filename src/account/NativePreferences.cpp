#include "account/NativePreferences.h"

#include "account/PlatformHelpers.h"
#include "account/PreferenceFileFull.h"
#include "account/ReplyMembers.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace account {

namespace {

using core::json::Value;

bool isPreferenceName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// The member under `key` when it is a primitive (null included); nullptr when absent.
const Value* primitive(const Value& object, std::string_view key)
{
    const Value* member = object.find(key);
    if (member != nullptr && (member->isObject() || member->isArray())) {
        throw wrongKind(*member, "a JSON primitive").inMember(key);
    }
    return member;
}

// Null reads as absent for every getter.
std::optional<std::string_view> contentOf(const Value* member)
{
    return member == nullptr ? std::nullopt : core::json::primitiveContent(*member);
}

} // namespace

NativePreferences::NativePreferences(std::string path)
    : path_(std::move(path))
{
}

NativePreferences NativePreferences::open(std::string_view name)
{
    core::require(isPreferenceName(name));
    return NativePreferences(core::appDataDirectory() + "/preferences/" + std::string(name) + ".json");
}

std::recursive_mutex& NativePreferences::lock()
{
    static std::recursive_mutex shared;
    return shared;
}

Value NativePreferences::readObject(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return Value::object();
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > static_cast<std::uintmax_t>(kMaxFileBytes)) {
        // Earlier versions wrote files they could not read back, which then failed every read and
        // commit for good. Kept aside for a look, the file no longer stands in the way.
        std::filesystem::rename(path, path + ".too-large", error);
        if (error) {
            throw core::IoError("Cannot set aside " + path + ": " + error.message(), false);
        }
        return Value::object();
    }
    Value parsed = core::json::parse(readTextCapped(core::AtomicDataFile(path), kMaxFileBytes));
    if (!parsed.isObject()) {
        throw wrongKind(parsed, "a JSON object");
    }
    return parsed;
}

std::optional<std::string> NativePreferences::getString(
    std::string_view key, const std::optional<std::string>& fallback) const
{
    return locked([&]() -> std::optional<std::string> {
        const Value object = readObject(path_);
        const std::optional<std::string_view> content = contentOf(primitive(object, key));
        return content ? std::optional<std::string>(*content) : fallback;
    });
}

bool NativePreferences::getBoolean(std::string_view key, bool fallback) const
{
    return locked([&] {
        const Value object = readObject(path_);
        const std::optional<std::string_view> content = contentOf(primitive(object, key));
        return (content ? core::json::parseBoolean(*content) : std::nullopt).value_or(fallback);
    });
}

std::int64_t NativePreferences::getLong(std::string_view key, std::int64_t fallback) const
{
    return locked([&] {
        const Value object = readObject(path_);
        const std::optional<std::string_view> content = contentOf(primitive(object, key));
        return (content ? core::json::parseInteger(*content) : std::nullopt).value_or(fallback);
    });
}

std::vector<std::string> NativePreferences::keys() const
{
    return locked([&] {
        const Value object = readObject(path_);
        std::vector<std::string> keys;
        keys.reserve(object.members().size());
        for (const core::json::Member& member : object.members()) {
            keys.emplace_back(member.key.view());
        }
        return keys;
    });
}

NativePreferences::Editor::Editor(const NativePreferences& preferences)
    : path_(preferences.path_)
{
    changes_.reserve(8);
}

void NativePreferences::Editor::put(std::string_view key, std::optional<Value> value)
{
    const auto existing
        = std::find_if(changes_.begin(), changes_.end(), [&](const auto& change) { return change.first == key; });
    if (existing != changes_.end()) {
        existing->second = std::move(value);
    } else {
        changes_.emplace_back(std::string(key), std::move(value));
    }
}

NativePreferences::Editor& NativePreferences::Editor::putString(
    std::string_view key, const std::optional<std::string>& value)
{
    put(key, value ? std::optional<Value>(Value::string(*value)) : std::nullopt);
    return *this;
}

NativePreferences::Editor& NativePreferences::Editor::putInt(std::string_view key, std::int32_t value)
{
    put(key, Value::number(value));
    return *this;
}

NativePreferences::Editor& NativePreferences::Editor::putLong(std::string_view key, std::int64_t value)
{
    put(key, Value::number(value));
    return *this;
}

NativePreferences::Editor& NativePreferences::Editor::putBoolean(std::string_view key, bool value)
{
    put(key, Value::boolean(value));
    return *this;
}

NativePreferences::Editor& NativePreferences::Editor::remove(std::string_view key)
{
    put(key, std::nullopt);
    return *this;
}

void NativePreferences::Editor::write() const
{
    locked([&] {
        Value object = readObject(path_);
        for (const auto& [key, value] : changes_) {
            if (value) {
                object.set(key, *value);
            } else {
                object.remove(key);
            }
        }
        const std::string text = object.toText();
        if (text.size() > static_cast<std::size_t>(kMaxFileBytes)) {
            throw PreferenceFileFull();
        }
        core::AtomicDataFile(path_).write(core::bytesOf(text));
    });
}

bool NativePreferences::Editor::commit() const
{
    try {
        write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void NativePreferences::Editor::commitOrFail() const
{
    try {
        write();
    } catch (const PreferenceFileFull&) {
        throw;
    } catch (const std::exception&) {
        throw core::InvalidState();
    }
}

} // namespace account
