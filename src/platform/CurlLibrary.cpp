/*
 * Loads libcurl at run time and collects its functions in a table, once per process. A failure is
 * kept like a success, so loading is not tried again.
 */
#include "platform/CurlLibrary.h"

#include "platform/Literals.h"

#include <QLibrary>

namespace {

// Part of the file name that QLibrary looks for, such as libcurl.so.4 on Linux.
constexpr int kInterfaceVersion = 4;

template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function;
}

Result<CurlLibrary> loadCurl()
{
    // The destructor of QLibrary does not unload the library, so the pointers outlive this object.
    QLibrary library(u"curl"_s, kInterfaceVersion);
    CurlLibrary curl{};
    decltype(&curl_global_init) globalInit = nullptr;
    const bool complete = resolve(library, "curl_global_init", globalInit)
                          && resolve(library, "curl_easy_init", curl.easyInit)
                          && resolve(library, "curl_easy_setopt", curl.easySetOption)
                          && resolve(library, "curl_easy_perform", curl.easyPerform)
                          && resolve(library, "curl_easy_cleanup", curl.easyCleanup)
                          && resolve(library, "curl_easy_strerror", curl.easyErrorText)
                          && resolve(library, "curl_easy_getinfo", curl.easyGetInfo);
    // `globalInit` is called only once every function was found, so never through null.
    if (!complete || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return Failure{u"メールの送信に必要な libcurl を読み込めません"_s};
    return curl;
}

} // namespace

const Result<CurlLibrary>& CurlLibrary::load()
{
    static const Result<CurlLibrary> curl = loadCurl();
    return curl;
}
