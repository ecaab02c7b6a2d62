#pragma once

#include <functional>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolvex::test {

// What a child process ended with.
struct ChildEnd {
    bool exited = false;
    int code = -1;   // the exit code, when it exited
    int signal = 0;  // the signal that ended it, otherwise
};

// Runs body in a forked child, for what a test must not do to its own process (mount in a
// private namespace, lower a limit, be killed). The child ends with body's result; a child that
// has not ended after `watchdogSeconds` is ended by SIGALRM, so that a hang fails the test instead
// of blocking it.
inline ChildEnd runInChild(const std::function<int()>& body, unsigned watchdogSeconds = 120) {
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0) {
        ::alarm(watchdogSeconds);
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (WIFEXITED(status))
        return {true, WEXITSTATUS(status), 0};
    return {false, -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

// The exit code a child uses for "this machine cannot do what the test needs".
inline constexpr int kCannotHere = 77;

}  // namespace kolvex::test
