// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/curl_library.h"

#include <dlfcn.h>

#include <string>

#include <QCoreApplication>
#include <QString>

#include "output/mail_client.h"

namespace lumigram {

namespace {

// libcurl's run-time name on Debian and most other systems (package libcurl4).
constexpr char kCurlLibraryName[] = "libcurl.so.4";

// The outcome of the one attempt to load: either a full table of functions, or a problem to
// report, in which case the table must not be used.
struct LoadedCurl {
  CurlLibrary functions;
  std::string problem;  // why it could not be loaded; empty when loaded
};

LoadedCurl Load() {
  LoadedCurl loaded;
  // RTLD_NOW makes missing dependencies fail here and not at a later call. The handle is not
  // closed, because the function pointers point into the library.
  void* handle = dlopen(kCurlLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror can return null, which must not reach the message as a reason.
    const char* why = dlerror();
    const QString reason = why != nullptr ? QString::fromLocal8Bit(why)
                                          : QCoreApplication::translate("CurlLibrary", "unknown reason");
    loaded.problem = QCoreApplication::translate("CurlLibrary",
                                                 "The mail library %1 could not be loaded (%2). Install libcurl "
                                                 "(Debian: libcurl4) and try again.")
                         .arg(QString::fromUtf8(kCurlLibraryName), reason)
                         .toStdString();
    return loaded;
  }
  bool whole = true;
// Run once per listed name: easy_init would be looked up as "curl_easy_init" and cast to its
// member's own type. One missing function clears whole for good.
#define LUMIGRAM_CURL_RESOLVE(name)                                                                    \
  loaded.functions.name = reinterpret_cast<decltype(loaded.functions.name)>(dlsym(handle, "curl_" #name)); \
  whole = whole && loaded.functions.name != nullptr;
  LUMIGRAM_CURL_FUNCTIONS(LUMIGRAM_CURL_RESOLVE)
#undef LUMIGRAM_CURL_RESOLVE
  if (!whole) {
    loaded.problem = QCoreApplication::translate("CurlLibrary",
                                                 "The mail library %1 is too old (a function is missing). Install "
                                                 "libcurl 7.85 or newer and try again.")
                         .arg(QString::fromUtf8(kCurlLibraryName))
                         .toStdString();
  }
  return loaded;
}

}  // namespace

// Loads on the first call only. A failure is kept as well, so each later call throws the same
// problem without a new attempt.
const CurlLibrary& Curl() {
  static const LoadedCurl loaded = Load();
  if (!loaded.problem.empty()) throw MailError(loaded.problem);
  return loaded.functions;
}

}  // namespace lumigram
