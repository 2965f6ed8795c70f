/*
 * Forks the children one by one, holds them at a pipe and lets them go together by closing it,
 * then counts the failures from their exit statuses. Nothing is written to the pipe: its end is
 * the signal.
 */
#include "tests/core/processes.h"

#include <cerrno>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tarabus::testing {
namespace {

// Waits until the parent closes its end of the start pipe, then works.
[[noreturn]] void runChild(int startPipe, int index, const std::function<bool(int)>& work) {
    char byte = 0;
    while (::read(startPipe, &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(startPipe);
    // Stays false when the work throws, so an exception ends as a failed exit status.
    bool succeeded = false;
    try {
        succeeded = work(index);
    } catch (...) {
    }
    ::_exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

int failedProcesses(int count, const std::function<bool(int index)>& work) {
    int start[2];
    if (::pipe(start) != 0) {
        return count;
    }
    std::vector<pid_t> children;
    for (int index = 0; index < count; ++index) {
        const pid_t child = ::fork();
        // Each child must drop its own copy of the write end, or its read would never see the end
        // of the pipe.
        if (child == 0) {
            ::close(start[1]);
            runChild(start[0], index, work);
        }
        if (child > 0) {
            children.push_back(child);
        }
    }
    ::close(start[0]);
    ::close(start[1]); // the end of the pipe releases every child at once
    // A fork that failed counts as a failed process: 8 wanted and 7 forked start the count at 1.
    int failed = count - static_cast<int>(children.size());
    for (const pid_t child : children) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        failed += !(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    }
    return failed;
}

} // namespace tarabus::testing
