/*
 * Keeps binary secrets in the desktop's Secret Service through libsecret's blocking calls. Each
 * method first checks its texts, then builds a fresh attribute table that says which items the
 * call is about, and turns a reported error into InvalidState. The store object has no state of
 * its own; what the calls share is one schema, built on first use and kept for the life of the
 * process.
 */
#include "core/desktop/DesktopKeychainStore.h"

#include "core/ApplicationIdentity.h"
#include "core/CoreTexts.h"
#include "core/Failure.h"

#include <libsecret/secret.h>

#include <memory>
#include <string>

namespace core {

namespace {

constexpr const char* kServiceAttribute = "service";
constexpr const char* kAccountAttribute = "account";
constexpr const char* kContentType = "application/octet-stream";

// Items are matched by this schema's name too, so clearing a service never touches items that
// other programs filed under the same attribute names.
const SecretSchema& itemSchema()
{
    // The schema keeps only the pointer from c_str(), so the name is static as well and is built
    // before it. The package name is read once, at the first call.
    static const std::string name = ApplicationIdentity::fromContext().packageName + ".GenericPassword";
    static const SecretSchema schema = [] {
        SecretSchema built {};
        built.name = name.c_str();
        built.flags = SECRET_SCHEMA_NONE;
        built.attributes[0] = { kServiceAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING };
        built.attributes[1] = { kAccountAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING };
        // An entry with a null name ends the attribute list.
        built.attributes[2] = { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING };
        return built;
    }();
    return schema;
}

struct HashTableRelease {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
struct ErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};
struct ValueRelease {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};

using Attributes = std::unique_ptr<GHashTable, HashTableRelease>;
using Error = std::unique_ptr<GError, ErrorRelease>;
using Value = std::unique_ptr<SecretValue, ValueRelease>;

// The table owns copies of its texts, so string_views without a terminator are fine.
Attributes attributes(std::string_view service, const std::string_view* account)
{
    // The table frees its keys and values with g_free, so even the constant attribute names go in
    // as g_strdup copies.
    Attributes table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(table.get(), g_strdup(kServiceAttribute), g_strndup(service.data(), service.size()));
    // Without an account the attribute is left out, not set to an empty text, so the table matches
    // items of the service under any account.
    if (account != nullptr) {
        g_hash_table_insert(table.get(), g_strdup(kAccountAttribute), g_strndup(account->data(), account->size()));
    }
    return table;
}

// A text attribute must be UTF-8 without NUL for the Secret Service to accept it.
void requireAttributeText(std::string_view text)
{
    // This runs before attributes(), because g_strndup stops at a NUL: "a\0b" would be filed as
    // "a" and share its item.
    require(text.find('\0') == std::string_view::npos
        && g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr));
}

// Callers get this fixed text; the GError's own message is dropped.
[[noreturn]] void fail(std::string_view text)
{
    throw InvalidState(std::string(text));
}

} // namespace

std::optional<Bytes> DesktopKeychainStore::read(std::string_view service, std::string_view account) const
{
    requireAttributeText(service);
    requireAttributeText(account);
    GError* rawError = nullptr;
    const Value value(
        secret_password_lookupv_binary_sync(&itemSchema(), attributes(service, &account).get(), nullptr, &rawError));
    // Owning the error before it is tested means that the throw below releases it too.
    const Error error(rawError);
    if (error) {
        fail(texts::kKeychainReadFailed);
    }
    // No value and no error means that no item matched, which is an answer and not a failure.
    if (!value) {
        return std::nullopt;
    }
    // The data belongs to `value`, which is released on return, so the bytes are copied out first.
    gsize length = 0;
    const auto* data = reinterpret_cast<const std::uint8_t*>(secret_value_get(value.get(), &length));
    return Bytes(data, data + length);
}

void DesktopKeychainStore::save(std::string_view service, std::string_view account, ByteView bytes)
{
    requireAttributeText(service);
    requireAttributeText(account);
    // The label is for people who browse the keyring, such as "sync / main"; lookups go by the
    // attributes.
    const std::string label = std::string(service) + " / " + std::string(account);
    // The length is passed explicitly, so zero bytes inside the value are kept.
    const Value value(secret_value_new(
        reinterpret_cast<const gchar*>(bytes.data()), static_cast<gssize>(bytes.size()), kContentType));
    GError* rawError = nullptr;
    // The service replaces an item with the same attributes in place of adding a second one.
    const gboolean stored = secret_password_storev_binary_sync(&itemSchema(), attributes(service, &account).get(),
        SECRET_COLLECTION_DEFAULT, label.c_str(), value.get(), nullptr, &rawError);
    const Error error(rawError);
    if (error || !stored) {
        fail(texts::kKeychainSaveFailed);
    }
}

void DesktopKeychainStore::clear(std::string_view service, std::string_view account)
{
    requireAttributeText(service);
    requireAttributeText(account);
    GError* rawError = nullptr;
    // The returned flag is ignored: it is also false when nothing matched, and clearing an absent
    // item counts as success.
    secret_password_clearv_sync(&itemSchema(), attributes(service, &account).get(), nullptr, &rawError);
    const Error error(rawError);
    if (error) {
        fail(texts::kKeychainClearFailed);
    }
}

void DesktopKeychainStore::clearService(std::string_view service)
{
    requireAttributeText(service);
    GError* rawError = nullptr;
    secret_password_clearv_sync(&itemSchema(), attributes(service, nullptr).get(), nullptr, &rawError);
    const Error error(rawError);
    if (error) {
        fail(texts::kKeychainClearFailed);
    }
}

} // namespace core
