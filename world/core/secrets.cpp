/*
 * Hashes passwords, makes and digests login tokens, and checks the proofs that a form carries.
 * Passwords go through MD5 and then Argon2id, which is slow on purpose; tokens are random already,
 * so one fast hash is enough for them. Failures of the crypto libraries throw, while a wrong proof
 * is refused with "bad_proof".
 */
#include "world/core/secrets.h"

#include "world/http/reply.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <span>

namespace world {
namespace {

// Argon2id as commonly advised for logins: 19 MiB, two passes.
constexpr size_t hashMemory = size_t{19} * 1024 * 1024;
constexpr unsigned hashPasses = 2;

// sodium_init gives 0 the first time, 1 when it has run before and -1 on failure, so both 0 and 1
// count as ready.
const bool sodiumReady = sodium_init() >= 0;

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Two digits a byte. The extra 1 in the size is for the closing zero, which lands on the string's
// own terminator.
Text hex(std::span<const unsigned char> bytes)
{
    Text text(bytes.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

} // namespace

Text md5(std::string_view password)
{
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(password.data(), password.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return hex(digest);
}

// The result is a string that carries its own salt and costs, so passwordMatches needs no settings
// and still verifies old hashes after the costs change.
Text hashPassword(const Settings& settings, std::string_view digest)
{
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    const auto passes = settings.forTests ? crypto_pwhash_argon2id_OPSLIMIT_MIN : hashPasses;
    const auto memory = settings.forTests ? crypto_pwhash_argon2id_MEMLIMIT_MIN : hashMemory;
    if (!sodiumReady || crypto_pwhash_argon2id_str(hash.data(), digest.data(), digest.size(), passes, memory) != 0)
        throw std::runtime_error("cannot hash a password");
    return hash.data();
}

// An account with an empty hash matches no password at all.
bool passwordMatches(const Text& hash, std::string_view digest)
{
    return !hash.empty() && crypto_pwhash_argon2id_str_verify(hash.c_str(), digest.data(), digest.size()) == 0;
}

// 24 random bytes become 48 hex digits.
Text newToken()
{
    std::array<unsigned char, 24> token{};
    randombytes_buf(token.data(), token.size());
    return hex(token);
}

// Without salt or key, so a token gives the same digest each time and a session can be looked up
// by it.
Text tokenDigest(std::string_view token)
{
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), bytesOf(token), token.size(), nullptr, 0);
    return hex(digest);
}

// Lengths go first because sodium_memcmp reads the same number of bytes from both sides.
bool sameSecret(std::string_view one, std::string_view other)
{
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

Text toBase64(std::string_view text)
{
    // The library's length counts the closing zero, hence the 1 taken off: 4 bytes encode to 8
    // characters.
    Text encoded(sodium_base64_encoded_len(text.size(), sodium_base64_VARIANT_ORIGINAL) - 1, '\0');
    sodium_bin2base64(encoded.data(), encoded.size() + 1, bytesOf(text), text.size(), sodium_base64_VARIANT_ORIGINAL);
    return encoded;
}

std::optional<Text> fromBase64(std::string_view encoded)
{
    // Decoded text is never longer than its encoding, so this buffer suffices; `size` then cuts it
    // to what was written.
    Text text(encoded.size(), '\0');
    size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(text.data()), text.size(), encoded.data(), encoded.size(),
                          nullptr, &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    return text.substr(0, size);
}

void requireVideo(const Settings& settings, const Form& form, std::string_view place)
{
    require(form.textOr("product", "") == toBase64(place) &&
                form.textOr("provider", "") == toBase64(settings.text("ads/provider")),
            "bad_proof");
}

bool claimsVideo(const Settings& settings, const Form& form, std::string_view place, const Text& field,
                 const Text& setting)
{
    // A missing proof is an ordinary request without a video; a proof that is present but wrong is
    // refused.
    if (!form.has(field))
        return false;
    require(sameSecret(form.text(field), toBase64(settings.text(setting))), "bad_proof");
    requireVideo(settings, form, place);
    return true;
}

} // namespace world
