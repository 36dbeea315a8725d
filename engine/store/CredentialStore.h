// Secrets such as the session token, one owner-only file each, outside the plain settings.
#pragma once

#include <optional>
#include <string>

namespace kq {

// Each secret lives in its own file (mode 0600) in a folder only the owner can enter (0700).
// Values never reach the log; names are short identifiers ([A-Za-z0-9_.-], not starting with '.').
class CredentialStore {
  public:
    static bool Set(const std::string& name, const std::string& secret);
    static std::optional<std::string> Get(const std::string& name);
    static bool Has(const std::string& name);
    // True when the secret is gone afterwards (also when there was none).
    static bool Delete(const std::string& name);

    // The folder of the secrets; by default "credentials" in the persistent data folder.
    // An empty path goes back to the default.
    static void SetFolder(std::string folder);
    static std::string Folder();
};

}  // namespace kq
