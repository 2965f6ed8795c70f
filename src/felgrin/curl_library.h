#pragma once

namespace felgrin {

// libcurl's process-wide set-up. One object lives in main() (and in each test
// program) before any transfer starts and outlives them all, because the
// global initialisation must not race with the worker thread that sends.
class CurlLibrary {
public:
    CurlLibrary();
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

} // namespace felgrin
