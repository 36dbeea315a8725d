// Password hashes, bearer tokens and their digests: what the service keeps instead of secrets.
#pragma once

#include <string>

namespace kq::service {

// Must be called once before any other function here; false when libsodium cannot start.
bool InitSecrets();
// An Argon2id hash string with its own salt and limits; empty when hashing failed.
std::string HashPassword(const std::string& password);
bool VerifyPassword(const std::string& hash, const std::string& password);
// 32 random bytes as 64 lowercase hex digits.
std::string NewToken();
// The digest a token is stored and looked up by, so the database never holds a usable token.
std::string TokenDigest(const std::string& token);

}  // namespace kq::service
