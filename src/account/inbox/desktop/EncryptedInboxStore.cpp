/*
 * Keeps one owner's inbox items in a single encrypted file whose key lies in the keychain. Saving
 * lays out header and items in one buffer, encrypts the items where they stand, appends the tag
 * and hands the buffer to the atomic file writer. Loading runs the same steps backwards: header
 * check, decryption in place, tag check, then parsing. The helpers share one byte layout, so a
 * change to the writing side needs the same change on the reading side and a new format version.
 */
#include "account/inbox/desktop/EncryptedInboxStore.h"

#include "account/AccountService.h"
#include "account/PlatformHelpers.h"

#include "core/AtomicDataFile.h"
#include "core/Bytes.h"
#include "core/Digest.h"
#include "core/Failure.h"
#include "core/KeychainStore.h"
#include "core/SecureRandom.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace account::inbox {

namespace {

// "SVIB", the format version, the nonce; then the sealed items and the tag.
constexpr std::uint8_t MAGIC[4] = { 'S', 'V', 'I', 'B' };
constexpr std::size_t NONCE_BYTES = 12;
constexpr std::size_t TAG_BYTES = 16;
constexpr std::size_t KEY_BYTES = 32;
// 4 magic bytes, 1 version byte and 12 nonce bytes make 17, the offset at which the sealed items
// start.
constexpr std::size_t HEADER_BYTES = sizeof MAGIC + 1 + NONCE_BYTES;

// Lets the unique_ptr free the context on every way out of seal() and open(), also when an
// exception passes through.
struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

// Bytes that the tag covers but the file does not hold. seal() and open() must build them alike,
// or no file opens.
std::string associatedData(const std::string& ownerHash, std::uint8_t version)
{
    std::string data = ownerHash;
    data.push_back(static_cast<char>(version));
    return data;
}

void putLength(core::Bytes& out, std::size_t size)
{
    // A longer size would lose its high bits in the four bytes below and shift all that follows on
    // reading.
    core::require(size <= 0xFFFF'FFFFu);
    // Lowest byte first: 261 is written as 05 01 00 00, and takeLength() puts it together again as
    // 5 + (1 << 8).
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(size >> shift));
    }
}

// Reads four bytes at `at` and moves `at` past them; on failure `at` stays. It must not lie beyond
// the end, since the unsigned subtraction would wrap round to a huge rest.
std::optional<std::uint32_t> takeLength(core::ByteView bytes, std::size_t& at)
{
    if (bytes.size() - at < 4) {
        return std::nullopt;
    }
    std::uint32_t size = 0;
    for (int i = 0; i < 4; ++i) {
        size |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    }
    at += 4;
    return size;
}

/// The items' bytes: a count, then each key and text with its length (32-bit little-endian).
std::size_t plainSize(const InboxItems& items)
{
    // Must match appendPlain() byte for byte, as save() reserves by it. One entry with key "a" and
    // text "bc" takes 4 + 8 + 1 + 2 = 15 bytes.
    std::size_t size = 4;
    for (const auto& [key, text] : items.entries()) {
        size += 8 + key.size() + text.size();
    }
    return size;
}

void appendPlain(core::Bytes& out, const InboxItems& items)
{
    putLength(out, items.entries().size());
    for (const auto& [key, text] : items.entries()) {
        putLength(out, key.size());
        out.insert(out.end(), key.begin(), key.end());
        putLength(out, text.size());
        out.insert(out.end(), text.begin(), text.end());
    }
}

// Parses what appendPlain() wrote. Each size is checked against the bytes left before it is used,
// so a count or length that is too large ends in nullopt and not in a read past the end.
std::optional<InboxItems> readPlain(core::ByteView bytes)
{
    std::size_t at = 0;
    const std::optional<std::uint32_t> count = takeLength(bytes, at);
    if (!count) {
        return std::nullopt;
    }
    InboxItems items;
    for (std::uint32_t i = 0; i < *count; ++i) {
        std::string parts[2];
        for (std::string& part : parts) {
            const std::optional<std::uint32_t> size = takeLength(bytes, at);
            // Compared by subtraction: `at + *size` could overflow where size_t has 32 bits, while
            // `at` never exceeds the size.
            if (!size || bytes.size() - at < *size) {
                return std::nullopt;
            }
            part.assign(reinterpret_cast<const char*>(bytes.data() + at), *size);
            at += *size;
        }
        items.put(parts[0], std::move(parts[1]));
    }
    // Bytes left over mean that the count and the content disagree, so the whole is refused.
    if (at != bytes.size()) {
        return std::nullopt;
    }
    return items;
}

/// Seals `buffer[HEADER_BYTES, end)` in place and appends the tag.
void seal(core::Bytes& buffer, core::ByteView key, const std::string& aad)
{
    Cipher context(EVP_CIPHER_CTX_new());
    const std::uint8_t* nonce = buffer.data() + sizeof MAGIC + 1;
    int length = 0;
    std::uint8_t* plain = buffer.data() + HEADER_BYTES;
    const std::size_t plainBytes = buffer.size() - HEADER_BYTES;
    // GCM fixes this order: cipher, nonce length, key with nonce, associated data, then the text.
    // The chain stops at the first step that fails. The key is passed as a bare pointer from which
    // 32 bytes are read, so the caller must have checked its length.
    core::check(context != nullptr
        && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NONCE_BYTES), nullptr) == 1
        && EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce) == 1
        && EVP_EncryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const std::uint8_t*>(aad.data()),
               static_cast<int>(aad.size()))
            == 1);
    // In place, in slices an int can count: the cipher streams, so no second copy is held.
    constexpr std::size_t SLICE = 1 << 30;
    // 2.5 GiB, for example, goes through as slices of 1, 1 and 0.5 GiB.
    for (std::size_t done = 0; done < plainBytes; done += SLICE) {
        const int slice = static_cast<int>(std::min(SLICE, plainBytes - done));
        core::check(EVP_EncryptUpdate(context.get(), plain + done, &length, plain + done, slice) == 1);
    }
    // GCM has no padding, so the final step yields the tag and no further bytes.
    core::check(EVP_EncryptFinal_ex(context.get(), plain + plainBytes, &length) == 1 && length == 0);
    std::uint8_t tag[TAG_BYTES];
    core::check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TAG_BYTES), tag) == 1);
    // Comes last because an insert may move the buffer, which would leave `nonce` and `plain`
    // dangling.
    buffer.insert(buffer.end(), tag, tag + TAG_BYTES);
}

/// Opens `sealed` (header, ciphertext, tag) in place; false when it does not authenticate. On
/// success `sealed` holds the plaintext between HEADER_BYTES and its end less the tag.
bool open(core::Bytes& sealed, core::ByteView key, const std::string& aad)
{
    // The size test comes first: under 17 + 16 = 33 bytes the subtraction for `bodyBytes` would
    // wrap. A file of 48 bytes has a body of 15.
    if (sealed.size() < HEADER_BYTES + TAG_BYTES || std::memcmp(sealed.data(), MAGIC, sizeof MAGIC) != 0
        || sealed[sizeof MAGIC] != EncryptedInboxStore::FORMAT_VERSION) {
        return false;
    }
    Cipher context(EVP_CIPHER_CTX_new());
    const std::uint8_t* nonce = sealed.data() + sizeof MAGIC + 1;
    std::uint8_t* body = sealed.data() + HEADER_BYTES;
    const std::size_t bodyBytes = sealed.size() - HEADER_BYTES - TAG_BYTES;
    std::uint8_t tag[TAG_BYTES];
    std::memcpy(tag, body + bodyBytes, TAG_BYTES);
    int length = 0;
    core::check(context != nullptr
        && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NONCE_BYTES), nullptr) == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce) == 1
        && EVP_DecryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const std::uint8_t*>(aad.data()),
               static_cast<int>(aad.size()))
            == 1);
    constexpr std::size_t SLICE = 1 << 30;
    for (std::size_t done = 0; done < bodyBytes; done += SLICE) {
        const int slice = static_cast<int>(std::min(SLICE, bodyBytes - done));
        // This overwrites the ciphertext before the tag has been checked. When open() returns
        // false, the buffer holds unverified bytes that must not be used.
        core::check(EVP_DecryptUpdate(context.get(), body + done, &length, body + done, slice) == 1);
    }
    core::check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TAG_BYTES), tag) == 1);
    // The final step compares the tag; a mismatch is an ordinary false, while the earlier steps go
    // through core::check.
    return EVP_DecryptFinal_ex(context.get(), body + bodyBytes, &length) == 1;
}

/// The folder of the files, private to the user: made 0700, an existing one brought back to it.
void ensurePrivateFolder(const std::string& folder)
{
    std::error_code error;
    // An error here is not looked at, because mkdir below then fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw core::IoError("Cannot create directory " + folder + ": " + std::strerror(errno), false);
    }
    // mkdir's mode is narrowed by the umask and does nothing for a folder that exists, so the mode
    // is set again here.
    if (::chmod(folder.c_str(), 0700) != 0) {
        throw core::IoError("Cannot protect directory " + folder + ": " + std::strerror(errno), false);
    }
}

} // namespace

EncryptedInboxStore::EncryptedInboxStore(core::KeychainStore& keychain, const std::string& owner)
    : keychain_(keychain)
    , ownerHash_(core::sha256Hex(core::bytesOf(owner)))
    , service_(inboxKeychainService(owner))
    , path_(inboxFilePath(owner))
{
}

void EncryptedInboxStore::removeFile() const
{
    deleteQuietly(path_);
    deleteQuietly(path_ + ".new");
}

InboxItems EncryptedInboxStore::load()
{
    core::Bytes sealed;
    try {
        sealed = core::AtomicDataFile(path_).read();
    } catch (const core::IoError& failure) {
        if (failure.notFound()) {
            // No file is the normal first start; the keychain is not asked.
            return {};
        }
        // Any other read error may pass, so the file stays and the caller gets the exception.
        throw;
    }
    const std::optional<core::Bytes> key = keychain_.read(service_, KEY_ACCOUNT);
    // Without its key, or when it does not authenticate, the file can never be read again.
    if (!key || key->size() != KEY_BYTES || !open(sealed, *key, associatedData(ownerHash_, FORMAT_VERSION))) {
        removeFile();
        return {};
    }
    std::optional<InboxItems> items
        = readPlain(core::ByteView(sealed.data() + HEADER_BYTES, sealed.size() - HEADER_BYTES - TAG_BYTES));
    if (!items) {
        removeFile();
        return {};
    }
    return std::move(*items);
}

void EncryptedInboxStore::save(const InboxItems& items)
{
    std::optional<core::Bytes> key = keychain_.read(service_, KEY_ACCOUNT);
    // A key of the right length is used again. A new one replaces only a key that is missing or
    // misshapen, with which load() could not open the old file either.
    if (!key || key->size() != KEY_BYTES) {
        key = core::secureRandomBytes(KEY_BYTES);
        // The key is stored before the file is written; the other way round, a failure in between
        // would leave a file that nothing can open.
        keychain_.save(service_, KEY_ACCOUNT, *key);
    }
    core::Bytes buffer;
    // Room for the tag is included, so neither the items nor seal()'s insert make the buffer move.
    buffer.reserve(HEADER_BYTES + plainSize(items) + TAG_BYTES);
    buffer.insert(buffer.end(), MAGIC, MAGIC + sizeof MAGIC);
    buffer.push_back(FORMAT_VERSION);
    // Two saves under one key must not share a nonce: with GCM that would expose both texts and
    // allow forged tags.
    const core::Bytes nonce = core::secureRandomBytes(NONCE_BYTES);
    buffer.insert(buffer.end(), nonce.begin(), nonce.end());
    appendPlain(buffer, items);
    seal(buffer, *key, associatedData(ownerHash_, FORMAT_VERSION));
    ensurePrivateFolder(std::filesystem::path(path_).parent_path().string());
    core::AtomicDataFile(path_).write(buffer);
}

void EncryptedInboxStore::erase()
{
    // The key goes first: if the file outlasts this call, load() finds no key for it, removes it
    // and returns empty.
    keychain_.clearService(service_);
    removeFile();
}

} // namespace account::inbox
