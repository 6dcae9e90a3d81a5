#include "platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kFolderName = "minigames";

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

// Closes the descriptor and, unless kept, removes the temporary file it belongs to.
class TempFile {
public:
    TempFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    ~TempFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!kept_) {
            ::unlink(path_.c_str());
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }
    void Keep() { kept_ = true; }

private:
    std::string path_;
    int fd_;
    bool kept_ = false;
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder's entry is on the disk too. The new content
// is already complete at this point, so a failure here is not an error of the write.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

StorageRead ReadLimited(int fd, const fs::path& path, std::size_t maxBytes) {
    StorageRead result;
    char chunk[64 * 1024];
    for (;;) {
        const std::size_t room = maxBytes + 1 - result.bytes.size();
        const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, room));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {StorageStatus::Fail(StorageError::Failed, path, "cannot be read: " + ErrnoText()), {}};
        }
        if (got == 0) {
            return result;
        }
        result.bytes.append(chunk, static_cast<std::size_t>(got));
        if (result.bytes.size() > maxBytes) {
            return {StorageStatus::Fail(StorageError::TooLarge, path, "is larger than the limit"), {}};
        }
    }
}

fs::path& ChosenFolder() {
    static fs::path folder;
    return folder;
}

}  // namespace

StorageStatus StorageStatus::Fail(StorageError error, const fs::path& path, std::string_view reason) {
    return {error, path.string() + " " + std::string(reason)};
}

std::optional<fs::path> Storage::DefaultFolder() {
    // Relative values are ignored, as the XDG base directory rules ask.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / kFolderName;
    }
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / kFolderName;
    }
    return std::nullopt;
}

void Storage::UseFolder(fs::path folder) {
    // Made absolute now, so that a later change of the working folder does not move it.
    std::error_code ec;
    fs::path absolute = folder.empty() ? fs::path() : fs::absolute(folder, ec);
    ChosenFolder() = ec ? std::move(folder) : std::move(absolute);
}

StorageFolder Storage::DataFolder() {
    std::optional<fs::path> folder = ChosenFolder();
    if (folder->empty()) {
        folder = DefaultFolder();
    }
    if (!folder) {
        return {{StorageError::Failed, "no data folder: neither XDG_DATA_HOME nor HOME is an absolute path"}, {}};
    }
    std::error_code ec;
    fs::create_directories(*folder, ec);
    if (ec) {
        return {StorageStatus::Fail(StorageError::Failed, *folder, "cannot be created: " + ec.message()), *folder};
    }
    if (!fs::is_directory(*folder, ec)) {
        return {StorageStatus::Fail(StorageError::Failed, *folder, "is not a folder"), *folder};
    }
    if (::access(folder->c_str(), R_OK | W_OK | X_OK) != 0) {
        return {StorageStatus::Fail(StorageError::Failed, *folder, "is not readable and writable: " + ErrnoText()),
                *folder};
    }
    return {{}, *folder};
}

bool Storage::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

StorageRead Storage::ReadAll(const fs::path& path, std::size_t maxBytes) {
    // Non-blocking so that a pipe put in the file's place cannot hang the game.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        const StorageError error = errno == ENOENT ? StorageError::NotFound : StorageError::Failed;
        return {StorageStatus::Fail(error, path, "cannot be opened: " + ErrnoText()), {}};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {StorageStatus::Fail(StorageError::Failed, path, "is not a regular file"), {}};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return {StorageStatus::Fail(StorageError::TooLarge, path, "is larger than the limit"), {}};
    }
    return ReadLimited(file.get(), path, maxBytes);
}

namespace {

// Copies the rest of `from` into `to`; false on the first failed read or write.
bool CopyAll(int from, int to) {
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0;
        }
        if (!WriteFully(to, std::string_view(chunk, static_cast<std::size_t>(got)))) {
            return false;
        }
    }
}

}  // namespace

// The content goes into a temporary file beside the target (created owner-only, as mkstemp
// does), is flushed, and only then renamed over the target: the target is the old file or
// the whole new one, never a part.
StorageStatus Storage::Replace(const fs::path& path, const std::function<bool(int fd)>& write) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Appended step by step: GCC 12's optimiser warns (-Wrestrict, falsely) on "." + name.
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += ".XXXXXX";
    std::string tempPath = (folder / tempName).string();
    const int fd = ::mkstemp(tempPath.data());
    if (fd < 0) {
        return StorageStatus::Fail(StorageError::Failed, path, "cannot be written: no temporary file: " + ErrnoText());
    }
    TempFile temp(std::move(tempPath), fd);
    if (!write(temp.fd()) || ::fsync(temp.fd()) != 0 || !temp.Close()) {
        return StorageStatus::Fail(StorageError::Failed, path, "cannot be written: " + ErrnoText());
    }
    if (::rename(temp.path().c_str(), path.c_str()) != 0) {
        return StorageStatus::Fail(StorageError::Failed, path, "cannot be replaced: " + ErrnoText());
    }
    temp.Keep();
    SyncFolder(folder);
    return {};
}

StorageStatus Storage::WriteAll(const fs::path& path, std::string_view bytes) {
    return Replace(path, [bytes](int fd) { return WriteFully(fd, bytes); });
}

// Written like a save, so the copy is whole or absent and readable only by its owner, as
// the save itself is.
StorageStatus Storage::CopyAside(const fs::path& path, const fs::path& newPath) {
    const FileDescriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (source.get() < 0 || ::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return StorageStatus::Fail(StorageError::Failed, path, "cannot be copied to " + newPath.string() + ": " +
                                                                   (source.get() < 0 ? ErrnoText() : "not a file"));
    }
    const StorageStatus copied = Replace(newPath, [&source](int fd) { return CopyAll(source.get(), fd); });
    if (!copied.ok()) {
        return StorageStatus::Fail(StorageError::Failed, path, "cannot be copied to " + newPath.string() + ": " +
                                                                   copied.message);
    }
    return {};
}

}  // namespace platform
