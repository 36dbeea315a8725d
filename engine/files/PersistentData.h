// The persistent data folder of the app and the small file helpers that read and write inside it.
#pragma once

#include <optional>
#include <string>

namespace kq::files {

// The folder for data that survives restarts: the one set with SetPersistentDataPath (--data-dir),
// else $XDG_DATA_HOME/kivoquest, else ~/.local/share/kivoquest. It is created on first use.
std::string PersistentDataPath();
// An empty path goes back to the default folder.
void SetPersistentDataPath(std::string path);

// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateDirectories(const std::string& path);
bool Exists(const std::string& path);
// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::string& path);
// Writes to a temporary file beside `path`, flushes it and renames it over `path`, so a reader sees
// either the old or the new contents, never a torn file. Missing parent folders are created.
// `mode` is the new file's permission bits (before the umask); 0600 keeps it to the owner.
bool WriteFileAtomic(const std::string& path, const std::string& data, unsigned mode = 0644);
// Creates an empty file when none exists; an existing file is left as it is.
bool EnsureFile(const std::string& path);
// True when a file was removed; false when there was none or it could not be removed.
bool DeleteFile(const std::string& path);

// Interim diagnostics of the storage modules (stderr); never pass secrets.
void LogWarning(const std::string& message);

}  // namespace kq::files
