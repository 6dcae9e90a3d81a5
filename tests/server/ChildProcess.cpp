/*
 * Runs a program as a child process and captures its stdout and stderr through one pipe. Text that
 * has been read but not yet handed out waits in pending_, which WaitForLine, ReadAll and Wait
 * share, so output drained by one is still there for the next. The exit status can be collected
 * from the system only once, so whichever of Wait and Running sees the end first stores it in
 * status_.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace servertest {

using Clock = std::chrono::steady_clock;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& workDir) {
    int fds[2];
    // Close-on-exec drops both pipe ends from the new program; the copies that dup2 makes do not
    // carry the flag and stay open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        dup2(fds[1], STDERR_FILENO);
        dup2(fds[1], STDOUT_FILENO);
        // _exit skips the parent's exit handlers and buffered output, which the forked child has
        // inherited.
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails, since on success it does not return.
        _exit(127);
    }
    // While the parent held a write end of its own, read would never report the end of the output.
    close(fds[1]);
    errFd_ = fds[0];
}

ChildProcess::~ChildProcess() {
    if (Running()) {
        Signal(SIGKILL);
        // Killing is not enough: the child stays a zombie until it has been waited for.
        Wait(std::chrono::seconds(10));
    }
    if (errFd_ >= 0) close(errFd_);
}

// Lines before the match are thrown away and the match is consumed, so each call goes on where the
// last one stopped. A final piece without a newline is never matched.
std::optional<std::string> ChildProcess::WaitForLine(const std::string& needle, std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    while (true) {
        size_t nl;
        while ((nl = pending_.find('\n')) != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            if (line.find(needle) != std::string::npos) return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd p{errFd_, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the remaining time is worked
        // out anew.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(errFd_, buf, sizeof buf);
        if (n <= 0) return std::nullopt;  // the program closed its output: it ended
        pending_.append(buf, static_cast<size_t>(n));
    }
}

std::string ChildProcess::ReadAll(std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    std::string all = std::move(pending_);
    // A moved-from string has unspecified content, so it is cleared explicitly.
    pending_.clear();
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return all;
        pollfd p{errFd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(errFd_, buf, sizeof buf);
        if (n <= 0) return all;
        all.append(buf, static_cast<size_t>(n));
    }
}

void ChildProcess::Signal(int sig) {
    // Once the child has been reaped, its pid may belong to another process.
    if (pid_ > 0 && !status_) kill(pid_, sig);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    while (!status_) {
        int st = 0;
        const pid_t r = waitpid(pid_, &st, WNOHANG);
        if (r == pid_) {
            // An exit gives its code and a signal gives its negative number, so SIGKILL shows as
            // -9.
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
            break;
        }
        // Checked after waitpid, so even a deadline of zero notices a child that has already
        // ended.
        if (Clock::now() >= end) return std::nullopt;
        // Keep the pipe drained (and the output kept) so a chatty program never blocks.
        char buf[4096];
        pollfd p{errFd_, POLLIN, 0};
        ssize_t n = 0;
        // At the end of the output poll returns at once with nothing to read; the short sleep
        // below keeps the loop from spinning until the child is gone.
        if (poll(&p, 1, 20) > 0 && (n = read(errFd_, buf, sizeof buf)) > 0)
            pending_.append(buf, static_cast<size_t>(n));
        else if (n <= 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

bool ChildProcess::Running() {
    if (pid_ <= 0 || status_) return false;
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
        return false;
    }
    return true;
}

int RunToEnd(const std::vector<std::string>& argv, const std::string& workDir, std::chrono::milliseconds deadline,
             std::string* output) {
    ChildProcess child(argv, workDir);
    // Reading comes first and ends when the output closes or the deadline passes. A child still
    // alive after five more seconds gives -1 and is killed by the destructor.
    std::string text = child.ReadAll(deadline);
    if (output) *output = text;
    std::optional<int> status = child.Wait(std::chrono::seconds(5));
    return status ? *status : -1;
}

}  // namespace servertest
