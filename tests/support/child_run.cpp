#include "support/child_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>

namespace {

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

ChildResult run_in_child(const std::function<void(std::string& output)>& body, unsigned seconds,
                         unsigned long long max_file_bytes) {
    ChildResult result;
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
        result.end = ChildResult::End::Crashed;
        result.detail = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        result.end = ChildResult::End::Crashed;
        result.detail = std::string("fork: ") + std::strerror(errno);
        return result;
    }
    if (pid == 0) {
        ::close(pipe_fds[0]);
        const rlimit files{max_file_bytes, max_file_bytes};
        ::setrlimit(RLIMIT_FSIZE, &files);
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(seconds);
        std::string output;
        int code = 0;
        try {
            body(output);
        } catch (const std::exception& e) {
            output += std::string("\nexception: ") + e.what();
            code = 3;
        }
        write_all(pipe_fds[1], output);
        ::close(pipe_fds[1]);
        // No destructors of the parent's objects, no gtest output from the child.
        ::_exit(code);
    }
    ::close(pipe_fds[1]);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        result.end = sig == SIGALRM   ? ChildResult::End::TimedOut
                     : sig == SIGXFSZ ? ChildResult::End::WroteTooMuch
                                      : ChildResult::End::Crashed;
        result.detail = std::string("signal ") + std::to_string(sig) + " (" + strsignal(sig) + ")";
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        result.end = ChildResult::End::Crashed;
        result.detail = "exit code " + std::to_string(WEXITSTATUS(status));
    }
    return result;
}
