/*
 * Ties libcurl's global set-up to an object's lifetime; when the set-up throws, the destructor and
 * its clean-up never run.
 */
#include "felgrin/curl_library.h"

#include <curl/curl.h>
#include <stdexcept>

namespace felgrin {

CurlLibrary::CurlLibrary() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("libcurl could not be initialised");
    }
}

CurlLibrary::~CurlLibrary() {
    curl_global_cleanup();
}

} // namespace felgrin
