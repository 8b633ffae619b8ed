// Runs a piece of a test in a child process under a limit on processor time and
// on the size of any file it writes, so that a crash, a hang or a flood of
// output fails that one case instead of the whole test program or the machine.
#pragma once

#include <functional>
#include <ostream>
#include <string>

struct ChildResult {
    enum class End { Finished,
                     Crashed,
                     TimedOut,
                     WroteTooMuch };
    End end = End::Finished;
    std::string output;  // what the child handed back
    std::string detail;  // how it ended, for a failure message
};

inline std::ostream& operator<<(std::ostream& out, ChildResult::End end) {
    switch (end) {
        case ChildResult::End::Finished: return out << "finished";
        case ChildResult::End::Crashed: return out << "crashed";
        case ChildResult::End::TimedOut: return out << "ran out of time";
        case ChildResult::End::WroteTooMuch: return out << "wrote too much";
    }
    return out;
}

// Forks; the child runs body, which fills its output string, and ends. The
// child is stopped once it has used `cpu_seconds` of processor time, however
// loaded the machine (a loop whose bound never comes), or once it has waited
// kChildWallSeconds on the clock without finishing (a wait that never ends); a
// file growing past `max_file_bytes` stops it too.
ChildResult run_in_child(const std::function<void(std::string& output)>& body, unsigned cpu_seconds,
                         unsigned long long max_file_bytes);

// Far beyond any correct child on a machine loaded many times over: only a
// child that waits for something that never comes runs this long.
inline constexpr unsigned kChildWallSeconds = 900;

// Stops this process once it has used `seconds` of processor time: it is sent
// SIGXCPU then, and SIGKILL a few seconds later should it go on.
void limit_processor_time(unsigned seconds);
