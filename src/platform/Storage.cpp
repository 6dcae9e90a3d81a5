#include "platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kFolderName = "minigames";
// mkstemp's part of a temporary file's name: six letters or digits, after a dot.
constexpr const char* kTemporaryPattern = ".XXXXXX";
// More numbered copies than a player could ever need; past it, keeping a copy fails.
constexpr int kMaxCopies = 1000;

// Taken when the static objects are made, that is when the program starts. A temporary file
// counts as stale only when it is older than that by a margin: the file system stamps files
// from a coarse clock that lags the fine one by up to a tick, so a file this process wrote at
// once could otherwise look older than the process. One a killed process left in the last
// seconds before this start goes at the next start instead.
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();
constexpr std::chrono::seconds kStaleMargin{2};

// In the browser the files live in memory; the page copies every change into IndexedDB
// (web/page.js), in one transaction, so a stored file is as whole as the replaced one here.
void Persist() {
#if defined(__EMSCRIPTEN__)
    EM_ASM({
        if (Module.persistFiles) Module.persistFiles();
    });
#endif
}

std::string ErrnoText(int code = errno) { return std::generic_category().message(code); }

// Gives the finished temporary file its name unless that name is taken (EEXIST): link()
// refuses an existing target where rename() would replace it. The browser's file system has
// no hard links; the game is the only one writing there, so a look before the rename is as good.
bool LinkNew(const std::string& temp, const fs::path& path) {
#if defined(__EMSCRIPTEN__)
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(temp.c_str(), path.c_str()) == 0;
#else
    return ::link(temp.c_str(), path.c_str()) == 0;
#endif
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
StorageStatus Storage::Replace(const fs::path& path, const std::function<bool(int fd)>& write, bool replace) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Appended step by step: GCC 12's optimiser warns (-Wrestrict, falsely) on "." + name.
    std::string tempName = ".";
    tempName += path.filename().string();
    tempName += kTemporaryPattern;
    std::string tempPath = (folder / tempName).string();
    const int fd = ::mkstemp(tempPath.data());
    if (fd < 0) {
        return StorageStatus::Fail(StorageError::Failed, path, "cannot be written: no temporary file: " + ErrnoText());
    }
    TempFile temp(std::move(tempPath), fd);
    if (!write(temp.fd()) || ::fsync(temp.fd()) != 0 || !temp.Close()) {
        return StorageStatus::Fail(StorageError::Failed, path, "cannot be written: " + ErrnoText());
    }
    if (replace ? ::rename(temp.path().c_str(), path.c_str()) != 0 : !LinkNew(temp.path(), path)) {
        const int code = errno;
        return StorageStatus::Fail(code == EEXIST && !replace ? StorageError::Taken : StorageError::Failed, path,
                                   "cannot be replaced: " + ErrnoText(code));
    }
    if (replace) {
        temp.Keep();
    }
    SyncFolder(folder);
    Persist();
    return {};
}

StorageStatus Storage::WriteAll(const fs::path& path, std::string_view bytes) {
    return Replace(path, [bytes](int fd) { return WriteFully(fd, bytes); });
}

bool Storage::Taken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

namespace {

fs::path NumberedName(const fs::path& path, int number) {
    return number == 0 ? path : fs::path(path.string() + "." + std::to_string(number));
}

}  // namespace

// Written like a save, so the copy is whole or absent and readable only by its owner, as
// the save itself is.
StorageCopy Storage::CopyAside(const fs::path& path, const fs::path& newPath) {
    const FileDescriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (source.get() < 0 || ::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {StorageStatus::Fail(
                    StorageError::Failed, path,
                    "cannot be copied to " + newPath.string() + ": " + (source.get() < 0 ? ErrnoText() : "not a file")),
                {}};
    }
    const auto copyFromStart = [&source](int fd) {
        return ::lseek(source.get(), 0, SEEK_SET) == 0 && CopyAll(source.get(), fd);
    };
    StorageStatus copied;
    for (int number = 0; number < kMaxCopies; ++number) {
        const fs::path name = NumberedName(newPath, number);
        if (Taken(name)) {
            continue;
        }
        copied = Replace(name, copyFromStart, false);
        if (copied.ok()) {
            return {{}, name};
        }
        if (copied.error != StorageError::Taken) {
            break;
        }
    }
    const std::string why = copied.ok() ? "every numbered name is taken" : copied.message;
    return {StorageStatus::Fail(StorageError::Failed, path, "cannot be copied to " + newPath.string() + ": " + why),
            {}};
}

namespace {

bool IsTemporaryChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The target's name when `name` is a temporary file's name (".<target>.XXXXXX"), else empty.
std::string_view TemporaryTarget(std::string_view name) {
    const std::size_t suffix = std::string_view(kTemporaryPattern).size();
    if (name.size() <= suffix + 1 || name.front() != '.' || name[name.size() - suffix] != '.' ||
        !std::all_of(name.end() - static_cast<std::ptrdiff_t>(suffix) + 1, name.end(), IsTemporaryChar)) {
        return {};
    }
    return name.substr(1, name.size() - suffix - 1);
}

}  // namespace

int Storage::RemoveStaleTemporaries(const fs::path& folder, const std::function<bool(std::string_view name)>& isOurs) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string_view target = TemporaryTarget(name);
        std::error_code entryError;
        if (target.empty() || !isOurs(target) || !it->is_regular_file(entryError) || it->is_symlink(entryError) ||
            it->last_write_time(entryError) >= kProcessStart - kStaleMargin || entryError) {
            continue;
        }
        removed += fs::remove(it->path(), entryError) ? 1 : 0;
    }
    return removed;
}

}  // namespace platform
