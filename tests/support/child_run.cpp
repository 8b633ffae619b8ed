/*
 * Forks a child for a piece of test code, carries the text it produces back through a pipe and
 * turns the way it ended into a ChildResult. The child sets its limits on itself before it runs
 * the body and hands its output over in one go afterwards, so a child killed by a signal inside
 * the body delivers no text. The parent reads until the pipe closes and only then reaps the child,
 * whose processor time helps to tell a timeout from a crash.
 */
#include "support/child_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>

namespace {

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A pipe may take fewer bytes than offered, so each write goes on from where the last one
        // stopped. An interrupted call is repeated; after another failure the rest is dropped.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// A process that ignores SIGXCPU gets these many seconds more before SIGKILL.
constexpr unsigned kGraceSeconds = 5;

double processor_seconds(const rusage& usage) {
    // User and system time count together, as they do for RLIMIT_CPU: 1.6 s of user and 0.5 s of
    // system time give 2.1.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

void limit_processor_time(unsigned seconds) {
    rlimit limit{};
    ::getrlimit(RLIMIT_CPU, &limit);
    // A limit set from outside (ulimit -t, prlimit) is never raised.
    const rlim_t hard = limit.rlim_max == RLIM_INFINITY || limit.rlim_max > seconds + kGraceSeconds
                            ? seconds + kGraceSeconds
                            : limit.rlim_max;
    // With 10 seconds and no outside limit this gives soft 10 and hard 15. Under an outside hard
    // limit of 8 both become 8, since a soft limit may not lie above the hard one.
    limit = {std::min<rlim_t>(seconds, hard), hard};
    ::setrlimit(RLIMIT_CPU, &limit);
}

ChildResult run_in_child(const std::function<void(std::string& output)>& body, unsigned cpu_seconds,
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
        // A child stopped for its time leaves no core file behind.
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        limit_processor_time(cpu_seconds);
        // An ignored signal stays ignored across fork, so the default action is restored for both;
        // otherwise neither limit would be sure to end the child.
        std::signal(SIGXCPU, SIG_DFL);
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(kChildWallSeconds);
        std::string output;
        int code = 0;
        try {
            body(output);
        } catch (const std::exception& e) {
            // What the body wrote before it threw is kept, and the nonzero code makes the parent
            // report Crashed.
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
    // Reading comes before waiting: a child with more output than the pipe holds blocks in its
    // write until someone reads, and a parent already in wait4 would never do so. The end of the
    // data shows only because the parent has closed its own writing end.
    for (;;) {
        const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const double used = processor_seconds(usage);
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        // SIGKILL after the child used all its time is the hard limit's.
        const bool out_of_time = sig == SIGXCPU || (sig == SIGKILL && used >= cpu_seconds);
        result.end = out_of_time || sig == SIGALRM ? ChildResult::End::TimedOut
                     : sig == SIGXFSZ              ? ChildResult::End::WroteTooMuch
                                                   : ChildResult::End::Crashed;
        result.detail = std::string("signal ") + std::to_string(sig) + " (" + strsignal(sig) + ")";
        if (out_of_time)
            result.detail += " after " + std::to_string(cpu_seconds) + " seconds of processor time";
        else if (sig == SIGALRM)
            result.detail += " after " + std::to_string(kChildWallSeconds) + " seconds of waiting";
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        result.end = ChildResult::End::Crashed;
        result.detail = "exit code " + std::to_string(WEXITSTATUS(status));
    }
    return result;
}
