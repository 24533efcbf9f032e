#pragma once

#include "platform/Result.h"

#include <curl/curl.h>

/// The functions of libcurl that sending mail needs. Linking the library, with the thirty that it pulls in, would cost
/// every start some 12 ms and 6 MB, so it is loaded for the first mail instead.
struct CurlLibrary {
    /// The same outcome for the whole run, on any thread.
    static const Result<CurlLibrary>& load();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyErrorText;
    decltype(&curl_easy_getinfo) easyGetInfo;
};
