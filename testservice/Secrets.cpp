// Password hashing and tokens on libsodium.
#include "testservice/Secrets.h"

#include <sodium.h>

namespace kq::service {

namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
    // The extra byte is for the terminating NUL that sodium_bin2hex writes; it is dropped again
    // below.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, size);
    out.pop_back();
    return out;
}

}  // namespace

bool InitSecrets() {
    // sodium_init gives 1 when already initialised, so a repeated call succeeds too.
    return sodium_init() >= 0;
}

std::string HashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    // Fails mainly when the memory it needs cannot be had.
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return "";
    return hash;
}

bool VerifyPassword(const std::string& hash, const std::string& password) {
    // Refuses accounts without a password and hashes that failed.
    if (hash.empty()) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string TokenDigest(const std::string& token) {
    unsigned char digest[crypto_generichash_BYTES];
    // Uses no key or salt: the same token must give the same digest to be found again.
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return Hex(digest, sizeof digest);
}

}  // namespace kq::service
