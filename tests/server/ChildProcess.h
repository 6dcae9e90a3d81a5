#pragma once
// A program started by a test: its standard error read line by line with a deadline, stopped
// by a signal, always reaped.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace servertest {

class ChildProcess {
public:
    // Starts `argv` in `workDir` (empty: the current one); throws when it cannot.
    explicit ChildProcess(const std::vector<std::string>& argv, const std::string& workDir = "");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The first line of standard error that contains `needle`, or nullopt at the deadline.
    std::optional<std::string> WaitForLine(const std::string& needle, std::chrono::milliseconds deadline);
    // Everything it writes until it closes its output (or the deadline).
    std::string ReadAll(std::chrono::milliseconds deadline);
    void Signal(int sig);
    // The exit status, or nullopt when it does not end in time (or died of a signal: -signal).
    std::optional<int> Wait(std::chrono::milliseconds deadline);
    bool Running();

private:
    pid_t pid_ = -1;
    int errFd_ = -1;
    std::string pending_;
    std::optional<int> status_;
};

// Runs `argv` to its end (at most `deadline`) and returns its exit status (-1 on the
// deadline); what it wrote goes to `output`.
int RunToEnd(const std::vector<std::string>& argv, const std::string& workDir, std::chrono::milliseconds deadline,
             std::string* output = nullptr);

}  // namespace servertest
