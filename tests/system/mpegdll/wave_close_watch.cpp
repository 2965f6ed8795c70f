/*
 * Waits for a file to be closed after writing, using inotify on its folder. Events queue up from
 * construction on, so a close that happens before the wait is still found; reading events uses
 * them up, so a close is reported once.
 */
#include "wave_close_watch.h"

#include <poll.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace mpegdll::testing {

WaveCloseWatch::WaveCloseWatch(const std::string& folder, const std::string& fileName)
    : m_fileName(fileName), m_inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_inotify < 0 || ::inotify_add_watch(m_inotify, folder.c_str(), IN_CLOSE_WRITE) < 0) {
        throw std::runtime_error("cannot watch " + folder);
    }
}

WaveCloseWatch::~WaveCloseWatch() {
    ::close(m_inotify);
}

void WaveCloseWatch::forgetEarlierCloses() {
    alignas(inotify_event) char buffer[4096];
    // The descriptor is non-blocking, so read fails once the queue is empty and ends the loop.
    while (::read(m_inotify, buffer, sizeof buffer) > 0) {
    }
}

bool WaveCloseWatch::waitForClose(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Closes of other files also wake the poll, so the time left is worked out anew each
        // round. With a limit of 0, a difference of -0.2 ms is cut to 0 and queued events still
        // get read.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) {
            return false;
        }
        if (readEvents(left)) {
            return true;
        }
    }
}

// Waits up to `limit` for events and reads them; true when one of them is the
// close of the watched file.
bool WaveCloseWatch::readEvents(std::chrono::milliseconds limit) {
    pollfd ready{m_inotify, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(limit.count())) <= 0) {
        return false;
    }
    alignas(inotify_event) char buffer[4096];
    const ssize_t length = ::read(m_inotify, buffer, sizeof buffer);
    bool closed = false;
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        closed = closed || (event->len > 0 && m_fileName == event->name);
        // Records vary in length: a fixed header, then `len` bytes of padded name.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return closed;
}

} // namespace mpegdll::testing
