#pragma once
// What every fuzz target uses: a failed promise aborts, which libFuzzer reports with the input;
// and readers that take a path see the input as a file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzcheck {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

// One file in memory, rewritten with each input; its path is what the reader opens.
class InputFile {
public:
    InputFile() : fd_(::memfd_create("fuzz-input", 0)) { Require(fd_ >= 0); }
    ~InputFile() { ::close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::string Hold(std::string_view bytes) {
        Require(::ftruncate(fd_, 0) == 0);
        Require(::pwrite(fd_, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
        return "/proc/self/fd/" + std::to_string(fd_);
    }

private:
    int fd_;
};

}  // namespace fuzzcheck
