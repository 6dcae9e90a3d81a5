#pragma once
// The persistent data folder and whole-file access to it. Every failure comes back as a
// status with one line naming the path and the reason; nothing here logs, the caller does.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class StorageError { None, NotFound, TooLarge, Taken, Failed };

struct StorageStatus {
    StorageError error = StorageError::None;
    std::string message;

    bool ok() const { return error == StorageError::None; }
    static StorageStatus Fail(StorageError error, const std::filesystem::path& path, std::string_view reason);
};

struct StorageRead {
    StorageStatus status;
    std::string bytes;
};

struct StorageCopy {
    StorageStatus status;
    std::filesystem::path copy;  // the name the copy was written under
};

struct StorageFolder {
    StorageStatus status;
    std::filesystem::path folder;
};

class Storage {
public:
    // The per-user folder: $XDG_DATA_HOME/minigames, else $HOME/.local/share/minigames;
    // nullopt when neither variable gives an absolute path.
    static std::optional<std::filesystem::path> DefaultFolder();

    // Chooses the data folder of this process (the --data-dir option); an empty path goes
    // back to the per-user default.
    static void UseFolder(std::filesystem::path folder);

    // The data folder, created if missing; an error when it cannot be created or is not a
    // readable, writable folder.
    static StorageFolder DataFolder();

    // Whether a regular file (or a link to one) is at the path.
    static bool Exists(const std::filesystem::path& path);
    // Whether anything at all is at the path: a file, a folder, a link (even a broken one).
    static bool Taken(const std::filesystem::path& path);

    // The whole file, refused with TooLarge rather than read when it holds more than
    // maxBytes (checked while reading too, so a file that grows or lies about its size
    // is never read whole).
    static StorageRead ReadAll(const std::filesystem::path& path, std::size_t maxBytes);

    // Replaces the file's content: the bytes go to a temporary file in the same folder,
    // which is flushed to the disk and then renamed over the old file. A failure at any
    // step leaves the old file as it was and no temporary file behind.
    static StorageStatus WriteAll(const std::filesystem::path& path, std::string_view bytes);

    // Copies a file beside itself without replacing anything: to newPath, or when that name
    // is taken to newPath.1, newPath.2, … Written as WriteAll writes, so the copy is whole or
    // absent, and readable by its owner only, as the save is.
    static StorageCopy CopyAside(const std::filesystem::path& path, const std::filesystem::path& newPath);

    // Removes the temporary files that a write killed part-way left in the folder
    // (".<name>.XXXXXX", as WriteAll names them), for the names `isOurs` accepts, and only
    // those last written before this process started: a newer one may be another running
    // copy's write in progress. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder,
                                      const std::function<bool(std::string_view name)>& isOurs);

private:
    // The temporary-file-and-rename replacement behind WriteAll and CopyAside; `write` fills
    // the temporary file's descriptor and says whether it succeeded.
    // With `replace` false the target must not exist yet (the temporary file is linked, not
    // renamed, into place) and an existing one is the error Taken.
    static StorageStatus Replace(const std::filesystem::path& path, const std::function<bool(int fd)>& write,
                                 bool replace = true);
};

}  // namespace platform
